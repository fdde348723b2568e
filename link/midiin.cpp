#include "link/midiin.h"
