#pragma once

// The label of the drawing window's lines "Meldung" and "NichtGezeichnet", which are empty most of the
// time.

#include <QLabel>

/// A line of text that takes no room while it is empty: its size hints are empty then, so that
/// the layout leaves no blank band where nothing is to be read. Whoever sets the text need not
/// show or hide it.
class TMeldezeile : public QLabel
{
    Q_OBJECT

public:
    explicit TMeldezeile(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int breite) const override;
};
