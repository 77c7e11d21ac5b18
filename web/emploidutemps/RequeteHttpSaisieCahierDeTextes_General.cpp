/*
 * Fills the homework-book form with data that depends on the session's teacher and not on a
 * lesson. Rights, periods, categories and models are written one after the other as nodes of the
 * reply, and the category and model nodes carry flags telling the page what it may change. The
 * weeks of presence are left to the timetable helper and computed on demand, since they need a
 * walk through the teacher's courses.
 */
#include "web/emploidutemps/RequeteHttpSaisieCahierDeTextes_General.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// The look-back periods of the document search, genre 0 first and without label.
constexpr const char* KPeriodesRecherche[] = {"",
                                              "15 jours avant ce cours",
                                              "1 mois avant ce cours",
                                              "3 mois avant ce cours",
                                              "6 mois avant ce cours",
                                              "sur toute l'année"};

}  // namespace

void TRequeteHttpSaisieCahierDeTextes_General::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The rights come from the teacher's own authorisation profile, in its part for the internet;
  // the document flag and the size limit below are both read from it.
  const TypeAutorisationCahierDeTexte droits = TableDeBase<TXiProfesseur>(base)
                                                   .AutorisationDeProfesseur(professeur)
                                                   .AutInternet.AutCahierDeTexte;
  X::CreerBoolean(reponse, "PublierDocuments", droits.JoindreDocument);
  X::CreerBoolean(reponse, "PublierUrl", true);
  X::CreerInteger(reponse, "TailleDocuments", droits.TailleMaxDocJoint);

  const TNoeudXml periodes = X::CreerNoeud(reponse, "ListePeriodes");
  // The index in the array is also the number sent to the page, so inserting a period in the
  // middle would renumber those after it. Genre 0 gets a node without "L".
  for (int64_t genre = 0; genre < static_cast<int64_t>(std::size(KPeriodesRecherche)); ++genre) {
    TNoeudXml periode = X::CreerNoeud(periodes, "Periode", genre);
    if (genre > 0) periode.SetAttribut("L", KPeriodesRecherche[genre]);
  }

  auto& categories = TableDeBase<TXiCategorieCahierDeTexte>(base);
  // A serialiser made for this call around the table, tied to the reply's shared XML data before
  // it writes its first article.
  TXmlUtilitaireXi utilitaireCategories(categories, nullptr);
  utilitaireCategories.SetXmlDonnee(&xml);
  auto* requetes = base.Requetes<TRequetesCahierDeTexte>();
  for (uint32_t categorie : categories.ListeNumeros()) {
    const TNoeudXml noeud = X::CreerNoeudArticle(utilitaireCategories, reponse, "Categorie",
                                                 categorie, -1, categories.Libelle(categorie));
    const bool editable = categories.EstModifiable(categorie);
    X::CreerBoolean(noeud, "Editable", editable);
    // Tested from cheap to costly: a category that cannot be edited is not deletable either, and
    // without the homework-book requests the answer is false.
    X::CreerBoolean(noeud, "Supprimable",
                    editable && requetes && requetes->EstCategorieSupprimable(categorie));
  }

  auto& modeles = TableDeBase<TXiModeleTravailAFaire>(base);
  TXmlUtilitaireXi utilitaireModeles(modeles, nullptr);
  utilitaireModeles.SetXmlDonnee(&xml);
  // Models are read for the session's teacher, so those of colleagues are not offered; the kind of
  // homework travels as the node's own kind.
  for (uint32_t modele : modeles.ModelesDeProfesseur(professeur)) {
    const TypeModeleTravailAFaire& donnees = modeles.Donnees(modele);
    const TNoeudXml noeud = X::CreerNoeudArticle(utilitaireModeles, reponse, "Modele", modele,
                                                 donnees.GenreTAF, donnees.Libelle);
    X::CreerBoolean(noeud, "Editable", modeles.ArticleModifiable(modele));
  }

  // The weeks the teacher teaches, for the form's week choice.
  if (TLecteurParametresAppel(AParametres.FNoeudParametres)
          .Booleen("DemandeDomainePresence", false))
    FUtilitaires.EmploiDuTemps().RemplirDomainePresenceDe(
        AParametres, professeur, TypeHttpRessource::HttpRessource_Enseignant, false);
}

}  // namespace calvane
