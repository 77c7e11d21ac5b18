#include "schooldata/courriers/RequetesCP_Message.h"

// The class only holds what the base gives it.
