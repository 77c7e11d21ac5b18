#pragma once

// Tells the timetable's caches that a whole-base operation rewrote the base under them.

namespace calvane {

class TBaseXi;

void NotifierChamboulement(TBaseXi& ABase);

}  // namespace calvane
