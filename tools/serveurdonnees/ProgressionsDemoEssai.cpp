/*
 * Turns one teacher's entry into three linked creations: a progression, its first folder and the
 * folder's first content. The entry is first read and checked in full, then the services run
 * inside one transaction, each creation handing its row number to the next. A recorder placed
 * around the transaction supplies the command packets returned to the caller. Any refusal, whether
 * in the reading or by a service, ends in an empty optional.
 */
#include "tools/serveurdonnees/ProgressionsDemoEssai.h"

#include <exception>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesCahierDeTextesDemoEssai.h"

namespace calvane {

namespace {

// A title the teacher typed: not empty, not longer than a title holds.
bool LireTitre(const boost::json::object* ADonnees, const char* ANom, std::string& ATitre) {
  // Read whole: a longer title is refused, not cut.
  return TJSONUtilitaire::GetString(ADonnees, ANom, 0, ATitre) &&
         ATitre.size() <= KLongueurMaxTitreProgressionDemo &&
         ATitre.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

// Everything that can be checked without writing is checked first, so the transaction is only
// opened for an entry whose teacher, subject, level and three titles were all read.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerProgressionsDemo(
    const boost::json::object& ARacine) {
  // This reader also settles who is asking: the progression and its content are created under the
  // user number it returns, not under one taken from "donnees".
  const std::optional<TEntreeUtilisateurDemo> entree = LireEntreeProfesseurDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  const boost::json::object* donnees = entree->Donnees;
  const uint32_t professeur = entree->Utilisateur;
  // The lookup gives 0 when the element names no row of the table; both numbers are tested
  // together with the titles below.
  const uint32_t matiere =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Matiere"),
                         TableDeBase<TXiMatiere>(*base), entree->Cryptage.get());
  const uint32_t niveau = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Niveau"),
                                             TableDeBase<TXiNiveau>(*base), entree->Cryptage.get());
  std::string titre, dossier, contenu;
  // Subject, level and the three titles are all required. The title limit counts bytes: 128
  // letters "é" take 256 bytes in UTF-8 and are refused, while 255 plain letters pass. A title
  // made only of spaces, tabs or line ends is refused too.
  if (matiere == 0 || niveau == 0 || !LireTitre(donnees, "Titre", titre) ||
      !LireTitre(donnees, "Dossier", dossier) || !LireTitre(donnees, "Contenu", contenu))
    return std::nullopt;
  TServicesCahierDeTextesDemo* services = ServicesCahierDeTextesDemo(*base);
  if (!services) return std::nullopt;

  // Tables in the order their rows refer to each other.
  TChangementsLignesDemo changements(
      {&TableDeBase<TXiProgression>(*base), &TableDeBase<TXiRelationProgressionProfesseur>(*base),
       &TableDeBase<TXiDossierProgression>(*base),
       &TableDeBase<TXiRelationDossierProgression>(*base), &TableDeBase<TXiContenuDeCours>(*base),
       &TableDeBase<TXiRelationDossierProgressionElement>(*base)});
  // The services report a refusal by throwing. The exception has to leave the lambda for the
  // transaction to see it, so it is caught out here and not around a single call.
  try {
    // One transaction: a refused folder or content leaves no progression behind.
    services->Progressions->EnTransaction([&]() -> TRef<IResultat> {
      // Each number is filled by one call and read by the next: the folder needs the
      // progression's, the content needs the folder's. The three calls cannot change places.
      uint32_t progression = 0, numeroDossier = 0, numeroContenu = 0;
      services->Progressions->CreerDeProfesseur(professeur, titre, niveau, matiere, "", false,
                                                progression);
      services->Dossiers->Creer(progression, dossier, 1, numeroDossier);
      services->Contenus->CreerDeDossierProgression(numeroDossier, professeur, contenu,
                                                    numeroContenu);
      // The rows are the whole outcome, so the transaction gets an empty result.
      return {};
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Asked for only once the transaction has ended without an exception.
  return changements.Commandes();
}

}  // namespace calvane
