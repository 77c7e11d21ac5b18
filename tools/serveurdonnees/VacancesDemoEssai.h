#pragma once

// Holidays for the demonstration base, in the school year it is set on: the Christmas holidays
// (from the Saturday 19 December to 3 January), the winter holidays (13 to 28 February) and
// Armistice Day (11 November), a single day. The timetables leave out the lessons they fall on.
// Made before the base's image, like the other additions.

namespace calvane {

class TBaseXiMrv;

void AjouterVacancesDemo(TBaseXiMrv& ABase);

}  // namespace calvane
