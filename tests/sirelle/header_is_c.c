/* Compiles only while a host that is written in C can use the header by itself. */
#include "sirelle/sirelle.h"
