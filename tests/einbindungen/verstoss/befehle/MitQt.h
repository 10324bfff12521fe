// The command layer with a Qt header: the check must refuse it.
#include <QString>
