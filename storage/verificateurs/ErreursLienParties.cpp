#include "storage/verificateurs/ErreursLienParties.h"

#include <limits>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

void EcrireTable(IFormatter& AFormateur, const TXiClientServeur_* ATable) {
  AFormateur.EcrireString(ATable ? std::string(ATable->Classe().Nom) : std::string());
}

// The table of that class name in the base of the formatter's context; null
// when there is none.
TXiClientServeur_* LireTable(IFormatter& AFormateur) {
  std::string nom;
  AFormateur.LireString(nom);
  auto* ruz = dynamic_cast<TRuzBase*>(AFormateur.GetContexte().get());
  TBaseXi* base = ruz ? ruz->GetBaseXi() : nullptr;
  if (!base || nom.empty()) return nullptr;
  for (int32_t rang = 0; rang < base->NombreTables(); ++rang) {
    TXiClientServeur_* table = base->GetTableFromIndex(rang);
    if (table && table->Classe().Nom == nom) return table;
  }
  return nullptr;
}

void EcrireNumero(IFormatter& AFormateur, const TXiClientServeur_* ATable, uint32_t ANumero) {
  AFormateur.EcrireCardinal(ATable ? ATable->IdentDeNumero(ANumero) : 0);
}

uint32_t LireNumero(IFormatter& AFormateur, TXiClientServeur_* ATable) {
  uint32_t ident = 0;
  AFormateur.LireCardinal(ident);
  return ATable && ident != 0 ? ATable->NumeroDIdent(ident) : 0;
}

void EcrireNumeros(IFormatter& AFormateur, const TXiClientServeur_* ATable,
                   const std::vector<uint32_t>& ANumeros) {
  EcrireTable(AFormateur, ATable);
  AFormateur.EcrireInteger(static_cast<int32_t>(ANumeros.size()));
  for (uint32_t numero : ANumeros) EcrireNumero(AFormateur, ATable, numero);
}

// The count is bounded by the bytes left, four per Ident, before anything is
// kept.
std::vector<uint32_t> LireNumeros(IFormatter& AFormateur, TXiClientServeur_*& ATable) {
  ATable = LireTable(AFormateur);
  int32_t nombre = 0;
  AFormateur.LireInteger(nombre);
  TStream* flux = AFormateur.GetFlux();
  const int64_t reste =
      flux ? flux->Size() - flux->Position() : std::numeric_limits<int32_t>::max();
  if (nombre < 0 || nombre > reste / 4)
    throw EReadError("Nombre d'articles incorrect : " + std::to_string(nombre));
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) numeros.push_back(LireNumero(AFormateur, ATable));
  return numeros;
}

}  // namespace

EErreurLienParties::EErreurLienParties(TBaseXiMrv& ABase, uint32_t ANumeroPartie1,
                                       uint32_t ANumeroPartie2, const std::string& AMessage)
    : EExceptionSerialisable(AMessage + " (" + std::to_string(ANumeroPartie1) + " et " +
                             std::to_string(ANumeroPartie2) + ")"),
      FTablePartie(&TableDeBase<TXiPartieDeClasse>(ABase)),
      FPartie1(ANumeroPartie1),
      FPartie2(ANumeroPartie2) {}

void EErreurLienParties::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  EcrireTable(AFormateur, FTablePartie);
  EcrireNumero(AFormateur, FTablePartie, FPartie1);
  EcrireNumero(AFormateur, FTablePartie, FPartie2);
}

void EErreurLienParties::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  FTablePartie = LireTable(AFormateur);
  FPartie1 = LireNumero(AFormateur, FTablePartie);
  FPartie2 = LireNumero(AFormateur, FTablePartie);
}

EErreurLienPartiesGroupeCommun::EErreurLienPartiesGroupeCommun(TBaseXiMrv& ABase,
                                                               uint32_t ANumeroPartie1,
                                                               uint32_t ANumeroPartie2,
                                                               std::vector<uint32_t> AGroupes)
    : EErreurLienParties(ABase, ANumeroPartie1, ANumeroPartie2,
                         "Impossible de lier des parties ayant des groupes communs"),
      FTableGroupe(&TableDeBase<TXiGroupe>(ABase)),
      FGroupesGenants(std::move(AGroupes)) {}

void EErreurLienPartiesGroupeCommun::Serialiser(IFormatter& AFormateur) {
  EErreurLienParties::Serialiser(AFormateur);
  EcrireNumeros(AFormateur, FTableGroupe, FGroupesGenants);
}

void EErreurLienPartiesGroupeCommun::Deserialiser(IFormatter& AFormateur) {
  EErreurLienParties::Deserialiser(AFormateur);
  FGroupesGenants = LireNumeros(AFormateur, FTableGroupe);
}

EErreurLienPartiesCours::EErreurLienPartiesCours(TBaseXiMrv& ABase, uint32_t ANumeroPartie1,
                                                 uint32_t ANumeroPartie2,
                                                 std::vector<uint32_t> ACours,
                                                 const std::string& AMessage)
    : EErreurLienParties(ABase, ANumeroPartie1, ANumeroPartie2, AMessage),
      FTableCours(&TableDeBase<TXiCours>(ABase)),
      FCoursGenants(std::move(ACours)) {}

void EErreurLienPartiesCours::Serialiser(IFormatter& AFormateur) {
  EErreurLienParties::Serialiser(AFormateur);
  EcrireNumeros(AFormateur, FTableCours, FCoursGenants);
}

void EErreurLienPartiesCours::Deserialiser(IFormatter& AFormateur) {
  EErreurLienParties::Deserialiser(AFormateur);
  FCoursGenants = LireNumeros(AFormateur, FTableCours);
}

#define CALVANE_MESSAGE_LIEN_PARTIES(Nom, Message)                              \
  Nom::Nom(TBaseXiMrv& ABase, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) \
      : EErreurLienParties(ABase, ANumeroPartie1, ANumeroPartie2, Message) {}
CALVANE_MESSAGE_LIEN_PARTIES(EErreurLienPartiespasMemeClasse,
                             "Impossible de liées des parties de classes différentes")
CALVANE_MESSAGE_LIEN_PARTIES(EErreurLienPartiesGAEV,
                             "On ne peut pas lier 2 parties GAEV d'une même partition")
CALVANE_MESSAGE_LIEN_PARTIES(EErreurSuppressionLienPartiesGAEV,
                             "Impossible de supprimer ou rendre non obligatoire un lien d'une "
                             "partie GAEV avec une autre partie de sa classe (hors partition)")
CALVANE_MESSAGE_LIEN_PARTIES(EErreurLienPartiesObligatoireSansGAEV,
                             "2 parties non GAEV ne doivent pas avoir de lien obligatoire")
CALVANE_MESSAGE_LIEN_PARTIES(EErreurLienPartiesInexistants,
                             "Les 2 parties ne sont pas liées, cette exception peut être ignorée")
CALVANE_MESSAGE_LIEN_PARTIES(EErreurLienPartiesAsymetrique,
                             "Le lien entre les parties ne sont pas symétriques")
CALVANE_MESSAGE_LIEN_PARTIES(EErreurLienPartiesTropLiens, "Trop de liens entre les parties")
#undef CALVANE_MESSAGE_LIEN_PARTIES

#define CALVANE_MESSAGE_LIEN_PARTIES_COURS(Nom, Message)                                  \
  Nom::Nom(TBaseXiMrv& ABase, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,           \
           std::vector<uint32_t> ACours)                                                  \
      : EErreurLienPartiesCours(ABase, ANumeroPartie1, ANumeroPartie2, std::move(ACours), \
                                Message) {}
CALVANE_MESSAGE_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxCommuns,
                                   "Impossible de lier deux parties ayant des cours en commun")
CALVANE_MESSAGE_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxSimultanes,
                                   "Impossible de lier deux parties ayant des cours en même temps")
CALVANE_MESSAGE_LIEN_PARTIES_COURS(
    EErreurLienPartiesCoursSubstitutsCommuns,
    "Impossible de lier deux parties ayant des cours de substitution en commun")
CALVANE_MESSAGE_LIEN_PARTIES_COURS(
    EErreurLienPartiesCoursSubstitutsSimultanes,
    "Impossible de lier deux parties ayant des cours de substitution en même temps, ou un cours "
    "de substitution en même temps qu'un cours normal")
#undef CALVANE_MESSAGE_LIEN_PARTIES_COURS

EErreurLienPartiesMemePartie::EErreurLienPartiesMemePartie(TBaseXiMrv& ABase,
                                                           uint32_t ANumeroPartie)
    : EErreurLienParties(ABase, ANumeroPartie, ANumeroPartie,
                         "Impossible de lier une partie avec elle-même") {}

EErreurLienDefautPartie::EErreurLienDefautPartie(TBaseXiMrv& ABase, uint32_t ANumeroPartie)
    : EErreurLienParties(ABase, ANumeroPartie, 0,
                         "Impossible de créer les liens par défaut pour la partie") {}

void EnregistrerErreursLienParties() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienParties>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesMemePartie>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiespasMemeClasse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesGAEV>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesGroupeCommun>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesCours>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesCoursNormauxCommuns>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesCoursNormauxSimultanes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesCoursSubstitutsCommuns>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesCoursSubstitutsSimultanes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionLienPartiesGAEV>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesObligatoireSansGAEV>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesInexistants>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesAsymetrique>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienPartiesTropLiens>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurLienDefautPartie>();
}

}  // namespace calvane
