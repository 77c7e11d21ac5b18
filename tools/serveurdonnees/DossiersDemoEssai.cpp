/*
 * Creates or changes a pupil's file on behalf of the teacher who made the entry. The teacher, the
 * pupil, the motive and the optional values are all read first, and a value that does not read
 * refuses the entry while nothing has changed yet. One transaction then writes the row through the
 * files' service, and the changes gathered around it are returned as packets.
 */
#include "tools/serveurdonnees/DossiersDemoEssai.h"

#include <algorithm>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerDossiersDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const uint32_t professeur = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*base), cryptage->get());
  if (professeur == 0) return std::nullopt;

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& dossiers = TableDeBase<TXiDossier>(*base);
  auto& motifs = TableDeBase<TXiObjetDossier>(*base);
  const uint32_t eleve = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Eleve"),
                                            TableDeBase<TXiEleve>(*base), cryptage->get());
  const uint32_t motif =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Motif"), motifs, cryptage->get());
  TDateTime date = 0;
  // The date is compulsory and must be above 0, the value that stands for no date.
  if (eleve == 0 || motif == 0 || !TJSONUtilitaire::GetDateTime(donnees, "Date", false, date) ||
      date <= 0)
    return std::nullopt;
  std::string commentaire;
  if (donnees->contains("Commentaire") &&
      !TJSONUtilitaire::GetString(donnees, "Commentaire", KLongueurMaxCommentaireDossierDemo,
                                  commentaire))
    return std::nullopt;
  // A missing "Publie" means false, for an existing file too: an entry that changes a published
  // file must send it again or the file is no longer published. A missing comment is likewise
  // written as empty.
  bool publie = false;
  if (donnees->contains("Publie") && !TJSONUtilitaire::GetBoolean(donnees, "Publie", publie))
    return std::nullopt;
  // 0 means that a new file is to be created. An entry that names a file which does not read is
  // refused, so it cannot create one by mistake.
  uint32_t dossier = 0;
  if (donnees->contains("Dossier")) {
    dossier =
        LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Dossier"), dossiers, cryptage->get());
    // A teacher changes the files of the pupil the entry names only.
    if (dossier == 0 || dossiers.Donnees(dossier).NumeroEleve != eleve) return std::nullopt;
  }

  TChangementsLignesDemo lignes({&dossiers});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceDossier> service = ServiceListeCliente<IServiceDossier>(*base);
    if (!service) throw Exception("Service des dossiers absent");
    TypeDossier ligne = dossier != 0 ? dossiers.Donnees(dossier) : dossiers.NouvelArticle();
    ligne.NumeroEleve = eleve;
    ligne.NumeroObjetDossier = motif;
    // The category is taken from the motive, never from the entry, so the two cannot disagree.
    ligne.GenreCategorieDossier = motifs.Donnees(motif).GenreCategorieDossier;
    ligne.DateDossier = date;
    ligne.Commentaire = commentaire;
    ligne.PublicationWeb = publie;
    if (dossier == 0) {
      // The teacher is set only on creation, so a file keeps its first author when another teacher
      // changes it.
      ligne.NumeroProfesseur = professeur;
      uint32_t cree = 0;
      service->CreerSurModele(ligne, cree);
    } else {
      service->Modifier(dossier, ligne);
    }
  });
  return lignes.Commandes();
}

}  // namespace calvane
