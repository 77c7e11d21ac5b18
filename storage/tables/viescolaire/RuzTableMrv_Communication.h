/*
 * Describes a stored contact as a plain struct, lists its fields for Boost.Describe and binds it
 * to its table class through a generic base. References are held as idents, 0 by default.
 */
#pragma once

// The stored form of the table "COMMUNICATION": the school's contacts with
// a pupil's family. It has no older form.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzCommunication {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime Date = 0;
  uint32_t IdentMedia = 0;
  uint32_t IdentPersonnel = 0;
  uint32_t IdentLettreEnvoyee = 0;
  uint32_t IdentSMSType = 0;
  std::string Interlocuteur;
  std::string Commentaire;
  bool PublicationWeb = false;
};
// Code that walks the description sees only the fields named here, so a new member of the struct
// must be added to this list as well.
BOOST_DESCRIBE_STRUCT(TypeRuzCommunication, (),
                      (Ident, IdentEleve, Date, IdentMedia, IdentPersonnel, IdentLettreEnvoyee,
                       IdentSMSType, Interlocuteur, Commentaire, PublicationWeb))

class TRuzCommunication : public TRuzXiMrvGenerique<TXiCommunication, TypeRuzCommunication> {
  CALVANE_CLASSE(TRuzCommunication, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The pointer parameter serves to choose the overload by table class; the return type gives the
// matching stored class.
TRuzCommunication RuzDeTable(const TXiCommunication*);

}  // namespace calvane
