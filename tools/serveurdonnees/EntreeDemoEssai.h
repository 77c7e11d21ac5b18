#pragma once

// What every entry carried out on the kept demonstration base reads first: the base, the
// session's ciphering of rows, the entry's "donnees" and its list of rows to take.

#include <boost/json.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/objet/Interface.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

class TBaseXiMrv;

struct TEntreeDemo {
  TBaseXiMrv* Base = nullptr;
  TRef<TCryptageXml> Cryptage;
  const boost::json::object* Donnees = nullptr;
  // The list AListe of "donnees": at least one row, at most AMax.
  const boost::json::array* Liste = nullptr;
};

// Nothing without a kept base, with a ciphering that does not read, or without the list.
std::optional<TEntreeDemo> LireEntreeDemo(const boost::json::object& ARacine,
                                          std::string_view AListe, size_t AMax);

// What a staff member's entry reads first: the base, the ciphering, the entry's "donnees" and
// the staff member who makes it.
struct TEntreePersonnelDemo {
  TBaseXiMrv* Base = nullptr;
  TRef<TCryptageXml> Cryptage;
  const boost::json::object* Donnees = nullptr;
  uint32_t Personnel = 0;
};

// Nothing without a kept base, with a ciphering that does not read, from a user who is not a
// staff member, or without "donnees".
std::optional<TEntreePersonnelDemo> LireEntreePersonnelDemo(const boost::json::object& ARacine);

// What a teacher's entry reads first: the base, the ciphering, the entry's "donnees" and the
// teacher who makes it.
struct TEntreeProfesseurDemo {
  TBaseXiMrv* Base = nullptr;
  TRef<TCryptageXml> Cryptage;
  const boost::json::object* Donnees = nullptr;
  uint32_t Professeur = 0;
};

// Nothing without a kept base, with a ciphering that does not read, from a user who is not a
// teacher, or without "donnees".
std::optional<TEntreeProfesseurDemo> LireEntreeProfesseurDemo(const boost::json::object& ARacine);

}  // namespace calvane
