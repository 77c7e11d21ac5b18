#include "schooldata/viescolaire/Requetes_IndisponibiliteParticipantConseil.h"

// The class only holds what the base gives it.
