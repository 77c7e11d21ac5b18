/*
 * Carries the failures of placing a substitute from one base to another, with the message, the
 * obstacles and the courses in the way. Serialiser and Deserialiser must read and write the same
 * fields in the same order, each class handling its parent's part first. Course numbers become
 * Idents through the sender's course table and numbers again through the reader's, which is found
 * by the stored name sent ahead of them. Malformed counts, periods or table names raise
 * EReadError.
 */
#include "storage/tables/eleves/ErreursPoseSubstitut.h"

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The name comes from the table's stored form, reached through its modification delegate; without
// a table or a stored form it is empty.
std::string NomStockeDeTable(TXiCours* ATable) {
  std::string nom;
  if (!ATable) return nom;
  if (const TRef<IPersistanceXi> stockee = ATable->GetDelegueModifications()) stockee->GetNom(nom);
  return nom;
}

// Only the reading base's course table may be named: a peer names no other table here.
TXiCours& TableCoursNommee(IFormatter& AFormateur, const std::string& ANom) {
  const TRef<IContexteSerialisation> contexte = AFormateur.GetContexte();
  // Each step yields null on a mismatch, so a missing context, an unknown name and a table of
  // another type all end in the same EReadError.
  auto* stockee =
      dynamic_cast<TRuzXiClientServeur_*>(contexte ? contexte->GetObjetNomme(ANom) : nullptr);
  auto* table = stockee ? dynamic_cast<TXiCours*>(stockee->GetXi()) : nullptr;
  if (!table) throw EReadError("Table des cours attendue : " + ANom);
  return *table;
}

}  // namespace

std::string MessageErreurPoseSubstitut(TypeObstaclesSuperposition AConditionsBloquantes) {
  std::string message;
  // Compares the whole set: an absent resource alone skips this sentence, while an absent resource
  // plus a public holiday, or an empty set, includes it.
  if (AConditionsBloquantes != TypeObstaclesSuperposition{rasRessourceAbsente})
    message = "Certains cours gênants ne sont pas dépositionnables\r\n";
  if (AConditionsBloquantes.Contient(rasRessourceAbsente)) message += "Certains profs sont absents";
  if (AConditionsBloquantes.Contient(rasJourFerie)) message += "Présence de jour férié";
  return message;
}

// The message is fixed here from the obstacles; the table pointer stays null when the base has no
// course table.
EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(
    TBaseXi& ABase, TypeObstaclesSuperposition AConditionsBloquantes,
    std::vector<uint32_t> ACoursGenants)
    : EErreurPoseSubstitut(MessageErreurPoseSubstitut(AConditionsBloquantes)),
      ConditionsBloquantes(AConditionsBloquantes),
      CoursGenants(std::move(ACoursGenants)),
      FTableCOurs(TableDeBaseSiPresente<TXiCours>(ABase)) {}

void EErreurPoseSubstitutGeneral::Serialiser(IFormatter& AFormateur) {
  EErreurPoseSubstitut::Serialiser(AFormateur);
  AFormateur.EcrireString(NomStockeDeTable(FTableCOurs));
  AFormateur.EcrireValeur(ConditionsBloquantes);
  AFormateur.EcrireInteger(static_cast<int32_t>(CoursGenants.size()));
  // Number 0 travels as Ident 0 and needs no table; any other number cannot be translated without
  // one, hence the exception.
  for (uint32_t cours : CoursGenants) {
    if (cours != 0 && !FTableCOurs) throw EExceptionArticleInexistant(nullptr, cours);
    AFormateur.EcrireCardinal(cours == 0 ? 0 : FTableCOurs->IdentDeNumeroOuErreur(cours));
  }
}

void EErreurPoseSubstitutGeneral::Deserialiser(IFormatter& AFormateur) {
  EErreurPoseSubstitut::Deserialiser(AFormateur);
  std::string nom;
  AFormateur.LireString(nom);
  // Resolved before anything else is read, since the Idents that follow mean nothing without this
  // table.
  TXiCours& table = TableCoursNommee(AFormateur, nom);
  AFormateur.LireValeur(ConditionsBloquantes);
  int32_t nombre = 0;
  AFormateur.LireInteger(nombre);
  TStream* flux = AFormateur.GetFlux();
  // Each Ident takes four bytes: with 10 bytes left, 2 courses pass (8) and 3 are refused (12).
  // The product is made in 64 bits so that a large count cannot overflow, and the test precedes
  // the reserve so that a false count does not trigger a huge allocation. Without a stream only
  // the sign is tested.
  if (nombre < 0 || (flux && static_cast<int64_t>(nombre) * 4 > flux->Restant()))
    throw EReadError("Nombre de cours gênants invalide : " + std::to_string(nombre));
  CoursGenants.clear();
  CoursGenants.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    AFormateur.LireCardinal(ident);
    CoursGenants.push_back(ident == 0 ? 0 : table.NumeroDIdentOuErreur(ident));
  }
  // Set last, once every Ident was translated; from here the numbers belong to the reading base,
  // and the exception can be serialised again from it.
  FTableCOurs = &table;
}

void EErreurPoseSubstitutFairePlace::Serialiser(IFormatter& AFormateur) {
  EErreurPoseSubstitutGeneral::Serialiser(AFormateur);
  AFormateur.EcrireCardinal(Emplacement.Place);
  AFormateur.EcrireCardinal(Emplacement.Duree);
  AFormateur.EcrireInteger(static_cast<int32_t>(Emplacement.Periode));
  // The week set goes out as its raw bytes with no length, so both sides must agree on the size of
  // FSemaines.
  AFormateur.EcrireOctets(Emplacement.Domaine.FSemaines.data(),
                          static_cast<int32_t>(Emplacement.Domaine.FSemaines.size()));
}

void EErreurPoseSubstitutFairePlace::Deserialiser(IFormatter& AFormateur) {
  EErreurPoseSubstitutGeneral::Deserialiser(AFormateur);
  AFormateur.LireCardinal(Emplacement.Place);
  AFormateur.LireCardinal(Emplacement.Duree);
  int32_t periode = 0;
  AFormateur.LireInteger(periode);
  // Tested while still an integer, so that no value outside SemaineA to SemaineQ is ever cast to
  // the enumeration.
  if (periode < SemaineA || periode > SemaineQ)
    throw EReadError("Période invalide : " + std::to_string(periode));
  Emplacement.Periode = static_cast<TypeGenrePeriode>(periode);
  // Read into a local first, so that the raw bytes never reach Emplacement unfiltered.
  TypeDomaine domaine;
  AFormateur.LireOctets(domaine.FSemaines.data(), static_cast<int32_t>(domaine.FSemaines.size()));
  // Weeks outside 1..52 are dropped.
  Emplacement.Domaine = TypeDomaine::DepuisMot(domaine.Mot());
}

void EnregistrerClassesErreursPoseSubstitut() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurPoseSubstitut>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurPoseSubstitutGeneral>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurPoseSubstitutFairePlace>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurPoseSubstitutHorsDomaineCours>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurPoseSubstitutSansRessource>();
  // Has no fields of its own and travels with the layout of EErreurPoseSubstitutGeneral.
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurDeplacerSolidairementPoseSubstituts>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EDomaineVerrouilleSubstitut>();
}

}  // namespace calvane
