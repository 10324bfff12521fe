// A core header that reaches up into the window: the check must refuse it.
#include "ui/Unit1.h"
