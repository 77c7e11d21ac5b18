#pragma once

// What the meeting entries of a teacher or a parent carried out on the kept demonstration base
// read first, as the data server reads them: the base, the session's ciphering of rows, the
// connected user ("InfosSaisie"'s "Utilisateur", a teacher or a parent), the moment the web
// server dated the entry ("InfosSaisie"'s "DateServeurHttp"), and the meeting session that
// "donnees"' "sessionRencontre" names, whose wish-entry window must hold that day.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "sessions/cryptage/CryptageXml.h"

namespace calvane {

class TBaseXiMrv;

struct TEntreeRencontreDemo {
  TBaseXiMrv* Base = nullptr;
  TRef<TCryptageXml> Cryptage;
  const boost::json::object* Donnees = nullptr;
  // GR_Professeur for a teacher, GR_Responsable for a parent.
  TypeGenreRencontre Genre = GR_Aucun;
  uint32_t Utilisateur = 0;
  uint32_t Session = 0;
  TDateTime Date = 0;
};

// Nothing without a kept base, with a ciphering that does not read, from a user who is neither a
// teacher nor a parent, without a date or a session, or when the session takes no wishes that
// day: it publishes none, or the day lies outside its window (both ends included).
std::optional<TEntreeRencontreDemo> LireEntreeRencontreDemo(const boost::json::object& ARacine);

}  // namespace calvane
