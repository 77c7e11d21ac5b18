/*
 * Turns a saisie of the correspondence book into one change of the pupils' observations and
 * returns the command packets for it. The author, the pupil and the values are read first; then
 * the entry goes either to the day's defect or to a new note. Both ways take a snapshot of the
 * observations' table, run the shared service in a transaction, and derive the commands by
 * comparing the table with the snapshot.
 */
#include "tools/serveurdonnees/CarnetCorrespondanceDemoEssai.h"

#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// The observations' service of the kept base, as the data server runs it on its copy.
struct TServicesCarnetDemo {
  // Its list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  // Empty until ServiceObservationsDemo first succeeds. Declared after the list, hence destroyed
  // before it, so the list outlives the service that was created with it.
  TRef<TServiceObservationIndividuEleve> Observations;
};

// Makes the service at the first call and hands back the same one afterwards, whatever ABase is
// then passed, so callers must pass the kept base. Without a base image nothing is stored, and a
// later call tries again.
TServiceObservationIndividuEleve* ServiceObservationsDemo(TBaseXiMrv& ABase) {
  static TServicesCarnetDemo services;
  if (services.Observations) return services.Observations.get();
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return nullptr;
  EnregistrerServiceObservationIndividuEleve();
  services.Observations = TServiceInvocable::CreerService<TServiceObservationIndividuEleve>(
      ListeServicesDemo(ABase, services.Liste), *image, ABase);
  return services.Observations.get();
}

// The school's first kind of observations to the parents; 0 when it has none.
uint32_t ObservationAuxParents(TBaseXiMrv& ABase) {
  auto& observations = TableDeBase<TXiObservation>(ABase);
  for (const uint32_t numero : observations.ListeNumeros().Items())
    if (observations.Donnees(numero).GenreObservation == OVS_ObservationParent) return numero;
  // No kind found: the caller takes 0 as a refusal, since a note must have a kind.
  return 0;
}

// The day's defect of the pupil's book set (ADonnees' "DefautCarnet" true) or cleared, on the
// day of its "Date", through the service that keeps one defect a pupil a day and lets an author
// clear only his own; refused when the day ends otherwise than asked.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerDefautCarnet(
    TBaseXiMrv& ABase, const boost::json::object& ADonnees, uint32_t AEleve,
    TypeGenreIndividuAuteur AGenreAuteur, uint32_t AAuteur) {
  bool defaut = false;
  TDateTime date = 0;
  // A base without a kind for book defects is refused here, as are a missing pupil and a date that
  // is absent or not positive, before the service is asked for.
  if (AEleve == 0 || TableDeBase<TXiObservation>(ABase).ObservationDefautDeCarnet() == 0 ||
      !TJSONUtilitaire::GetBoolean(&ADonnees, "DefautCarnet", defaut) ||
      !TJSONUtilitaire::GetDateTime(&ADonnees, "Date", true, date) || date <= 0)
    return std::nullopt;
  TServiceObservationIndividuEleve* service = ServiceObservationsDemo(ABase);
  if (!service) return std::nullopt;
  auto& notes = TableDeBase<TXiObservationIndividuEleve>(ABase);
  // The snapshot must come before the transaction: taken after it, the comparison would find no
  // change to tell.
  TChangementsLignesDemo lignes({&notes});
  DansTransactionDemo(ABase, [&] {
    std::string message;
    service->CreerOuSupprimerDefautCarnetPourLesElevesTableau(
        defaut, false, AGenreAuteur, AAuteur, {AEleve}, date, message, OOT_AnnulerSiErreur);
  });
  // The service's message is not passed on; the state of the day decides. Asked to clear (false)
  // while another author's defect stays, the test reads true != false and the entry is refused.
  // Asked to set a defect the day already has, it passes, and the list of commands may then be
  // empty, which is not a refusal.
  if (notes.ADefautDeCarnetAuJour(AEleve, date) != defaut) return std::nullopt;
  return lignes.Commandes();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerCarnetCorrespondanceDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  // An empty optional ends the entry; otherwise this local holds the reference for the whole call,
  // as the row readings below take it as a raw pointer.
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  auto& notes = TableDeBase<TXiObservationIndividuEleve>(*base);
  // Starting from the table's new row gives every field the entry does not fill, such as
  // PublicationWeb without "Publiee", the table's own default.
  TypeObservationIndividuEleve note = notes.NouvelArticle();
  note.GenreIndividu = GIA_Professeur;
  note.NumeroIndividu = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*base), cryptage->get());
  // The user is looked for among the teachers first; 0 there means trying the staff, and the kind
  // of author must change along with the number, as the number belongs to one table or the other.
  if (note.NumeroIndividu == 0) {
    note.GenreIndividu = GIA_Personnel;
    note.NumeroIndividu = UtilisateurDeSaisieEssai(
        ARacine, KGenrePersonnel, TableDeBase<TXiPersonnel>(*base), cryptage->get());
  }
  if (note.NumeroIndividu == 0) return std::nullopt;

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  if (!donnees) return std::nullopt;
  note.NumeroEleve = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Eleve"),
                                        TableDeBase<TXiEleve>(*base), cryptage->get());
  // The mere presence of the key chooses this way, even with the value false, which asks to clear.
  // It comes before the note's checks because a defect needs no text; the pupil and the date are
  // checked over there.
  if (donnees->contains("DefautCarnet"))
    return AppliquerDefautCarnet(*base, *donnees, note.NumeroEleve, note.GenreIndividu,
                                 note.NumeroIndividu);
  note.NumeroObservation = ObservationAuxParents(*base);
  // The readings write straight into the note, which is still a local copy, so stopping halfway
  // leaves the base untouched.
  if (note.NumeroEleve == 0 || note.NumeroObservation == 0 ||
      !TJSONUtilitaire::GetString(donnees, "Commentaire", KLongueurMaxObservationDemo,
                                  note.Commentaire) ||
      note.Commentaire.empty() ||
      !TJSONUtilitaire::GetDateTime(donnees, "Date", true, note.DTObservation) ||
      note.DTObservation <= 0)
    return std::nullopt;
  // Absence is accepted, but a value that is present and not a boolean refuses the entry instead
  // of falling back on the default.
  if (donnees->contains("Publiee") &&
      !TJSONUtilitaire::GetBoolean(donnees, "Publiee", note.PublicationWeb))
    return std::nullopt;

  TServiceObservationIndividuEleve* service = ServiceObservationsDemo(*base);
  if (!service) return std::nullopt;
  TChangementsLignesDemo lignes({&notes});
  DansTransactionDemo(*base, [&] {
    uint32_t cree = 0;
    service->CreerSurModele(note, cree);
  });
  return lignes.Commandes();
}

}  // namespace calvane
