#pragma once

// A label that breaks even inside a long word, for texts of the user's that QLabel's word wrap would let
// widen a dialog (the verdict of "Antwort prüfen").

#include <QLabel>

/// A label for plain text that breaks its lines at word boundaries and, where a word is wider than
/// the label, anywhere inside it: however long a word, the label asks for no more width than the
/// layout gives it, and grows downwards instead. Its text is painted in the palette's WindowText.
class TUmbruchlabel : public QLabel
{
public:
    explicit TUmbruchlabel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
