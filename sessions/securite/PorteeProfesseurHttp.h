#pragma once

#include <cstdint>

namespace calvane {

class TBaseXiMrv;

// Whether the teacher reaches the row of that web kind ("G": 1 a class, 2 a group, 4 a pupil)
// through his grading services (co-teaching included), his lessons of the year or the classes
// of which he is a principal teacher: a class or group of those, or a pupil of one of them over
// the year. Rows of any other kind are not judged here (true). False for teacher or row 0 and
// before the base has its query objects.
bool ProfesseurAtteintRessourceHttp(TBaseXiMrv& ABase, uint32_t AProfesseur, uint8_t AGenre,
                                    uint32_t ANumero);
// Whether the teacher is one of the teachers of the lesson whose identifier (the lessons'
// "Ident", as the web replies name them) is given; false for a lesson that does not exist.
bool ProfesseurDonneCoursHttp(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t AIdentCours);

}  // namespace calvane
