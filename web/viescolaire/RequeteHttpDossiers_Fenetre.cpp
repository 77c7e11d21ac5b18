/*
 * Answers the window by appending nodes straight under the reply node, one list after another,
 * from the categories down to the guardians. Each list takes its table from the base, binds a
 * TXmlUtilitaireXi to it and to the shared TXmlDonnee, then has CreerNoeudArticle write a node per
 * row. The guardians differ: they use the FResponsable tool of the shared TXmlDonnee and depend on
 * the pupil given in the parameters.
 */
#include "web/viescolaire/RequeteHttpDossiers_Fenetre.h"

#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/RequetesVisu_Dossier.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// Genre written with each "RespAdmin" node; the reasons and the places pass -1 in the same
// position.
constexpr int64_t KGenrePersonnelFenetre = 34;

// The categories the window offers, in its order.
constexpr TypeGenreCategorieDossier KCategoriesFenetre[] = {CD_Comportement, CD_Sante, CD_Social,
                                                            CD_Divers};

}  // namespace

// The guardians stay the last list, because the method returns early when there is no pupil. A
// list added after them would be lost in that case.
void TRequeteHttpDossiers_Fenetre::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;

  auto& objets = TableDeBase<TXiObjetDossier>(base);
  TXmlUtilitaireXi utilitaireObjets(objets, nullptr);
  utilitaireObjets.SetXmlDonnee(&xml);
  // The tables asked whether they refer to a reason, held through their common base so that one
  // loop serves them. A further table that refers to reasons has to be added here, or its uses do
  // not count in "EstUtilise".
  TXiClientServeur_* utilisateurs[] = {
      &TableDeBase<TXiDossier>(base), &TableDeBase<TXiPunition>(base),
      &TableDeBase<TXiSanction>(base), &TableDeBase<TXiSuiviStage>(base)};
  // The enum value itself is the number of the "Categorie" node, and the reasons are nested under
  // it.
  for (const TypeGenreCategorieDossier categorie : KCategoriesFenetre) {
    TNoeudXml noeud = X::CreerNoeud(reponse, "Categorie", categorie);
    noeud.SetAttribut("L", TRequetesVisuDossier::LibelleCategorieDossier(categorie));
    X::CreerVariable(noeud, "Couleur", TypeHttpVariable::TypeHttpColor,
                     THttpChaine::TColorToString(static_cast<int32_t>(
                         TRequetesVisuDossier::CouleurCategorieDossier(categorie))));
    for (uint32_t objet : objets.ObjetsDeCategorie(categorie)) {
      const TNoeudXml motif = X::CreerNoeudArticle(utilitaireObjets, noeud, "Motif", objet, -1,
                                                   objets.Donnees(objet).Libelle);
      // The || stops the search at the first table that refers to the reason: for one used by a
      // punishment, the sanctions and the internship follow-ups are not searched.
      bool utilise = false;
      for (TXiClientServeur_* table : utilisateurs)
        utilise = utilise || objets.EstReferenceDepuisTable(objet, table);
      X::CreerBoolean(motif, "EstUtilise", utilise);
      // A reason that cannot be modified is the one announced as a default.
      X::CreerBoolean(motif, "EstParDefaut", !objets.ArticleModifiable(objet));
    }
  }

  auto& personnels = TableDeBase<TXiPersonnel>(base);
  TXmlUtilitaireXi utilitairePersonnels(personnels, nullptr);
  utilitairePersonnels.SetXmlDonnee(&xml);
  const auto* visuPersonnels = base.Requetes<TRequetesVisuPersonnel>();
  // The index gives the staff by name; without it they come in the table's own order.
  const TypeListeCardinal parNom = personnels.IndexNomPrenom()
                                       ? personnels.IndexNomPrenom()->ListeNumeros()
                                       : personnels.ListeNumeros();
  // A number without a row is skipped before its name is asked for. When the base offers no staff
  // display requests, the node is still written, with an empty label.
  for (uint32_t personnel : parNom)
    if (personnels.ArticleExiste(personnel))
      X::CreerNoeudArticle(
          utilitairePersonnels, reponse, "RespAdmin", personnel, KGenrePersonnelFenetre,
          visuPersonnels ? visuPersonnels->Nom(personnel, MNP_Nom_Prenom) : std::string());

  auto& lieux = TableDeBase<TXiLieuDossier>(base);
  TXmlUtilitaireXi utilitaireLieux(lieux, nullptr);
  utilitaireLieux.SetXmlDonnee(&xml);
  // Places of other kinds than LD_Stage are not offered.
  for (uint32_t lieu : lieux.LieuxDeGenre(LD_Stage))
    X::CreerNoeudArticle(utilitaireLieux, reponse, "Lieu", lieu, -1, lieux.Donnees(lieu).Nom);

  auto& acteurs = TableDeBase<TXiActeurDossier>(base);
  TXmlUtilitaireXi utilitaireActeurs(acteurs, nullptr);
  utilitaireActeurs.SetXmlDonnee(&xml);
  // The actor's origin of creation travels as the genre of its node.
  for (uint32_t acteur : acteurs) {
    const TypeActeurDossier& ligne = acteurs.Donnees(acteur);
    X::CreerNoeudArticle(utilitaireActeurs, reponse, "Acteur", acteur,
                         static_cast<int64_t>(ligne.OrigineCreation), ligne.Nom);
  }

  auto& medias = TableDeBase<TXiMedia>(base);
  TXmlUtilitaireXi utilitaireMedias(medias, nullptr);
  utilitaireMedias.SetXmlDonnee(&xml);
  // Steps through the enum by integer, both ends included, so the origins between these two must
  // keep consecutive values. A kind whose medium comes back as 0 gets no node, and the genre sent
  // tells which kind a medium stands for.
  for (int genre = OCM_Pre_Telephone; genre <= OCM_Pre_SMS; ++genre)
    if (const uint32_t media =
            medias.MediaDOrigine(static_cast<TypeOrigineCreationMedia>(genre), true))
      X::CreerNoeudArticle(utilitaireMedias, reponse, "Type", media, genre, medias.Libelle(media));

  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t eleve = lecteur.Ligne(xml.FEleve, "Eleve");
  // Without a pupil the reply simply ends with the lists above.
  if (eleve == 0 || !xml.FResponsable) return;
  auto& relations = TableDeBase<TXiRelationEleveResponsable>(base);
  auto& responsables = TableDeBase<TXiResponsable>(base);
  // Goes through the whole relation table and keeps the rows of this pupil. A relation whose
  // guardian has no row is skipped; two relations to the same guardian would give two nodes.
  for (uint32_t numero : relations) {
    const TypeRelationEleveResponsable& relation = relations.Donnees(numero);
    if (relation.NumeroEleve == eleve && responsables.ArticleExiste(relation.NumeroResponsable))
      X::CreerNoeudArticle(*xml.FResponsable, reponse, "Responsable", relation.NumeroResponsable);
  }
}

}  // namespace calvane
