#pragma once

// A teacher's homework-book entry that a change of the timetable detached from its lesson,
// attached again to one of his lessons in one of its weeks, carried out on the kept demonstration
// base as the data server does, through the homework-book service. The entry's "donnees" holds
// "CahierDeTextes" (the detached entry, of a lesson the teacher taught), "Cours" (a lesson he
// teaches) and "NumeroSemaine" (a week that lesson is taught).

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The command packets that tell the clients the entry attached (or merged into the lesson's
// entry of that week) and its detachment gone; nothing when the entry does not read, is not a
// detached entry of the teacher, or the lesson is not his in that week.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerRattachementCDTDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
