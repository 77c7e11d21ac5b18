#include "tools/serveurdonnees/NotesDemoEssai.h"

#include <cmath>
#include <string>
#include <utility>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/ExecutionQCMDevoirDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Points with their hundredths; nothing outside 0 to AMaximum.
std::optional<TypeNote> NoteDePoints(double APoints, double AMaximum) {
  if (!std::isfinite(APoints) || APoints < 0 || APoints > AMaximum) return std::nullopt;
  const long centiemes = std::lround(APoints * 100);
  return ComposerNote(static_cast<uint32_t>(centiemes / 100),
                      static_cast<uint32_t>(centiemes % 100));
}

// A special grade travels as its code, the signed value of the word the base stores: -3 absent,
// -4 exempted, -5 not graded, -6 unfit, -7 not handed in. No grade (-1) and nothing to compute
// (-2) are no entry: a pupil without "Note" loses his grade.
std::optional<TypeNote> NoteSpeciale(double ACode) {
  if (!std::isfinite(ACode) || ACode != std::floor(ACode) || ACode < -8) return std::nullopt;
  const long mot = 65536 + std::lround(ACode);
  if (mot < KNoteNonRendu || mot > KNoteAbsent) return std::nullopt;
  return static_cast<TypeNote>(mot);
}

struct TNoteSaisie {
  uint32_t Eleve = 0;
  std::optional<TypeNote> Note;
};

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerNotesDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeEleves");
  // An assessment given with a quiz may come before any grade.
  const bool avecQCM = donnees && donnees->contains("ExecutionQCM");
  if (!liste || (liste->empty() && !avecQCM) || liste->size() > KMaxElevesNotesDemo)
    return std::nullopt;
  auto& services = TableDeBase<TXiService>(*base);
  auto& devoirs = TableDeBase<TXiDevoir>(*base);
  const uint32_t service =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Service"), services, cryptage->get());
  if (service == 0) return std::nullopt;
  uint32_t devoir = 0;
  if (const boost::json::object* ligne = TJSONUtilitaire::GetObjet(donnees, "Devoir")) {
    devoir = LigneDeSaisieEssai(ligne, devoirs, cryptage->get());
    // The assessment is one of the service's own.
    if (devoir == 0 || devoirs.Donnees(devoir).NumeroService != service) return std::nullopt;
  }

  // The new assessment's settings and every grade are read before anything changes.
  TDateTime date = 0;
  uint32_t periode = 0;
  double coefficient = 1, bareme = 20;
  std::string commentaire;
  if (devoir == 0) {
    periode = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Periode"),
                                 TableDeBase<TXiPeriodeNotation>(*base), cryptage->get());
    if (periode == 0 || !TJSONUtilitaire::GetDateTime(donnees, "Date", false, date) || date <= 0)
      return std::nullopt;
    if (donnees->contains("Coefficient") &&
        !TJSONUtilitaire::GetDouble(donnees, "Coefficient", coefficient))
      return std::nullopt;
    if (donnees->contains("Bareme") && !TJSONUtilitaire::GetDouble(donnees, "Bareme", bareme))
      return std::nullopt;
    if (donnees->contains("Commentaire") &&
        !TJSONUtilitaire::GetString(donnees, "Commentaire", KLongueurMaxCommentaireNotesDemo,
                                    commentaire))
      return std::nullopt;
    if (!NoteDePoints(coefficient, 99) || !NoteDePoints(bareme, 99) || bareme <= 0)
      return std::nullopt;
  }
  const double maximum = devoir == 0 ? bareme : NoteEnReelNonSigne(devoirs.Donnees(devoir).Bareme);
  auto& eleves = TableDeBase<TXiEleve>(*base);
  std::vector<TNoteSaisie> notes;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    TNoteSaisie saisie;
    saisie.Eleve = LigneDeSaisieEssai(element, eleves, cryptage->get());
    if (saisie.Eleve == 0) return std::nullopt;
    if (element->contains("Note")) {
      double points = 0;
      if (!TJSONUtilitaire::GetDouble(element, "Note", points)) return std::nullopt;
      saisie.Note = points < 0 ? NoteSpeciale(points) : NoteDePoints(points, maximum);
      if (!saisie.Note) return std::nullopt;
    }
    notes.push_back(saisie);
  }
  if (notes.size() != liste->size()) return std::nullopt;
  std::optional<TExecutionQCMDevoirDemo> execution;
  if (avecQCM) {
    execution = LireExecutionQCMDevoirDemo(
        *base, TJSONUtilitaire::GetObjet(donnees, "ExecutionQCM"), cryptage->get(), service);
    if (!execution) return std::nullopt;
  }

  TChangementsLignesDemo changements(
      {&devoirs, &TableDeBase<TXiRelationDevoirService>(*base), &TableDeBase<TXiNoteDEleve>(*base),
       &TableDeBase<TXiMasqueNote>(*base), &TableDeBase<TXiRelationProfMetaMatiere>(*base),
       &TableDeBase<TXiExecutionQCM>(*base)});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceDevoir> serviceDevoirs = ServiceListeCliente<IServiceDevoir>(*base);
    const TRef<IServiceNoteDEleve> serviceNotes = ServiceListeCliente<IServiceNoteDEleve>(*base);
    if (!serviceDevoirs || !serviceNotes) throw Exception("Services de notation absents");
    if (devoir == 0)
      serviceDevoirs->Creer(service, date, *NoteDePoints(coefficient, 99), false, false, false,
                            commentaire, *NoteDePoints(bareme, 99), false, date, false, 1,
                            {service}, {periode}, {0}, devoir);
    auto& tableNotes = TableDeBase<TXiNoteDEleve>(*base);
    for (const TNoteSaisie& saisie : notes) {
      const uint32_t existante = tableNotes.ChercherNote(devoir, saisie.Eleve);
      if (!saisie.Note) {
        if (existante != 0) serviceNotes->Supprimer(existante, true);
      } else if (existante != 0) {
        serviceNotes->ModifierValeur(
            existante, *saisie.Note,
            TableDeBase<TXiMasqueNote>(*base).ValeurMasqueDeNote(existante), true);
      } else {
        uint32_t creee = 0;
        serviceNotes->Creer(*saisie.Note, TXiMasqueNote::kSansValeur, saisie.Eleve, devoir, true,
                            creee);
      }
    }
    if (execution) EnregistrerExecutionQCMDevoirDemo(*base, *execution, devoir);
  });
  return changements.Commandes();
}

}  // namespace calvane
