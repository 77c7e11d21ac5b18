#include "web/cahierdetexte/RequeteHttpTAFCours.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/ObjChargeTAF.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

// The genre of an attached document's element.
constexpr int64_t KGenreDocumentJoint = 48;

}  // namespace

void TRequeteHttpTAFCours::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  TXmlUtilitaireXi utilitaireCours(TableDeBase<TXiCours>(base), nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "Cours");
  uint32_t semaine = 0;
  lecteur.Cardinal("NumeroSemaine", semaine);
  if (cours == 0) return;
  auto* coursDEleve = base.Requetes<TRequetesCoursDEleve>();
  const TDateTime date =
      coursDEleve ? coursDEleve->DateDeCoursEnSemaine(cours, static_cast<int32_t>(semaine)) : 0;
  const TRef<TObjChargeTAF> charge = Creer<TObjChargeTAF>(base);
  TXmlNoeudsReponse::CreerVariable(AParametres.FNoeud, "TAFCours", TypeHttpVariable::TypeHttpHtml,
                                   charge->TAFCoursPourLaDate(cours, date, false));
  auto& documents = TableDeBase<TXiDocumentJoint>(base);
  TXmlUtilitaireXi utilitaireDocuments(documents, nullptr);
  utilitaireDocuments.SetXmlDonnee(&xml);
  const TNoeudXml liste = TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "DocsJoints");
  for (const auto& [identifiant, document] : charge->MapIdsDocJoints()) {
    if (!documents.ArticleExiste(document)) continue;
    const TNoeudXml element = TXmlNoeudsReponse::CreerNoeudArticle(
        utilitaireDocuments, liste, "DocumentJoint", document, KGenreDocumentJoint,
        documents.Donnees(document).LienExterne.LibellePublie);
    TXmlNoeudsReponse::CreerString(element, "Id", identifiant);
  }
}

}  // namespace calvane
