#include "Dialogantwort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr const char *Beantwortet = "graphenTestBeantwortet";
constexpr int Takt = 10; // ms between two looks for a modal window
constexpr int Geduld = 5000 / Takt; // looks before an unanswered window is rejected

QDialogButtonBox *Knopfleiste(QWidget *fenster)
{
    return fenster->findChild<QDialogButtonBox *>();
}

void KlickeRolle(QWidget *fenster, QDialogButtonBox::ButtonRole rolle)
{
    if (QDialogButtonBox *leiste = Knopfleiste(fenster)) {
        for (QAbstractButton *knopf : leiste->buttons()) {
            if (leiste->buttonRole(knopf) == rolle) {
                knopf->click();
                return;
            }
        }
    }
}

GesehenesFenster Beschreibe(QWidget *fenster)
{
    GesehenesFenster g;
    g.Klasse = QString::fromLatin1(fenster->metaObject()->className());
    g.Name = fenster->objectName();
    g.Titel = fenster->windowTitle();
    g.Modal = fenster->isModal();
    g.Eltern = fenster->parentWidget();
    if (auto *box = qobject_cast<QMessageBox *>(fenster)) {
        g.Text = box->text();
        g.Symbol = box->icon();
        g.Format = box->textFormat();
    } else if (auto *eingabe = qobject_cast<QInputDialog *>(fenster)) {
        g.Text = eingabe->labelText();
        g.Wert = eingabe->textValue();
        g.Eingabeart = eingabe->inputMode();
    } else if (auto *dialog = qobject_cast<QFileDialog *>(fenster)) {
        if (auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            g.Text = feld->text();
    }
    if (QDialogButtonBox *leiste = Knopfleiste(fenster)) {
        for (QAbstractButton *knopf : leiste->buttons())
            g.Knoepfe << knopf->text();
    }
    return g;
}

void Verwirf(QWidget *fenster)
{
    if (auto *dialog = qobject_cast<QDialog *>(fenster))
        dialog->reject();
    else
        fenster->close();
}

} // namespace

Antwort KlickeOk()
{
    return [](QWidget *fenster) { KlickeRolle(fenster, QDialogButtonBox::AcceptRole); };
}

Antwort KlickeAbbrechen()
{
    return [](QWidget *fenster) { KlickeRolle(fenster, QDialogButtonBox::RejectRole); };
}

Antwort SchliesseFenster()
{
    return [](QWidget *fenster) { fenster->close(); };
}

Antwort GibEin(const QString &text)
{
    return [text](QWidget *fenster) {
        if (auto *feld = fenster->findChild<QLineEdit *>())
            feld->setText(text);
        KlickeRolle(fenster, QDialogButtonBox::AcceptRole);
    };
}

Antwort WaehleDatei(const QString &name)
{
    return [name](QWidget *fenster) {
        QVERIFY2(TippeDateiname(fenster, name), qPrintable(fenster->objectName()));
        KlickeRolle(fenster, QDialogButtonBox::AcceptRole);
    };
}

bool TippeDateiname(QWidget *dialog, const QString &name)
{
    auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!feld)
        return false;
    // Text put into the field without the focus is taken as the dialog's own: it selects the file
    // of that name in its list and puts the name back without its folder, which then names a file
    // in the folder on show. The window system makes a dialog active only a while after it is
    // shown, or not at all without a window manager: it is made active here, as a click into it
    // would.
    QApplication::setActiveWindow(dialog);
    feld->setFocus(Qt::OtherFocusReason);
    if (!feld->hasFocus())
        return false;
    feld->setText(name);
    return true;
}

QList<GesehenesFenster> Beantworte(const std::function<void()> &ausloesen, QList<Antwort> antworten)
{
    QList<GesehenesFenster> gesehen;
    QList<QPointer<QWidget>> beantwortete;
    int wartet = 0;
    QTimer takt;
    takt.setInterval(Takt);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget *fenster = QApplication::activeModalWidget();
        if (!fenster || !fenster->isVisible())
            return;
        if (fenster->property(Beantwortet).toBool()) {
            // An answer that did not close its window: give up on it rather than hang.
            if (++wartet > Geduld)
                Verwirf(fenster);
            return;
        }
        wartet = 0;
        fenster->setProperty(Beantwortet, true);
        beantwortete << fenster;
        gesehen << Beschreibe(fenster);
        if (antworten.isEmpty())
            Verwirf(fenster);
        else
            antworten.takeFirst()(fenster);
    });
    takt.start();
    ausloesen();
    takt.stop();
    // The file dialogs live on with the window and are asked again by later commands.
    for (const QPointer<QWidget> &fenster : beantwortete) {
        if (fenster)
            fenster->setProperty(Beantwortet, QVariant());
    }
    return gesehen;
}
