#pragma once

#include <boost/describe.hpp>
#include <string>

namespace calvane {

// A subject of the curriculum file: what the progressions import and the web spaces list.
struct TStringMatiereProgramme {
  std::string Libelle;
  std::string TitreProgramme;
  std::string Filiere;
  bool operator==(const TStringMatiereProgramme&) const = default;
};
BOOST_DESCRIBE_STRUCT(TStringMatiereProgramme, (), (Libelle, TitreProgramme, Filiere))

}  // namespace calvane
