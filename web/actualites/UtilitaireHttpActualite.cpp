/*
 * Turns one news item into an "Actualite" element of the XML reply. AjouterActualite runs a chain
 * of tests on the item and leaves at the first that fails, so nothing is added under the parent
 * node for a rejected item. The read state has two sources: a stored answer for families, a read
 * mark for other audiences. The element ends with a "Reponse" node, which AjouterReponseParent
 * fills in the parents' space from the pupil's stored answer, or from default values when there is
 * none. All rows come from tables of the shared base, scanned again for each item.
 */
#include "web/actualites/UtilitaireHttpActualite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/documents/XmlUtilitaireXiDocJointEtablissement.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

// Both texts are also listed in EnregistrerUtilitaireHttpActualite at the end; a text added here
// has to join that array.
constexpr TChaineRessource kSOui{"UtilitaireHttpActualite_SOui", 98200, "Oui"};
constexpr TChaineRessource kSNon{"UtilitaireHttpActualite_SNon", 98201, "Non"};

// The individual a news request speaks for: in the parents' space, the pupil concerned.
uint32_t LecteurActualite(const TParametresHttpConsultation& AParametres) {
  // Only the parents' space switches to NumeroMembre. Every other space, the pupils' one included,
  // speaks for the session's own user number.
  return AParametres.GenreEspace() == Espace_Parent
             ? AParametres.NumeroMembre
             : AParametres.FParametresSession.FNumeroUtilisateur;
}

// The answer of the family of a pupil; 0 when it has not answered.
uint32_t ReponseDEleve(TXiInternetReponseQuest& AReponses, uint32_t AActualite, uint32_t AEleve) {
  // Linear scan: if two rows match the same item and pupil, the first in table order wins.
  for (uint32_t numero : AReponses) {
    const TypeInternetReponseQuest& reponse = AReponses.Donnees(numero);
    if (reponse.NumeroInternetInfosDiverses == AActualite && reponse.NumeroEleve == AEleve)
      return numero;
  }
  // Callers test this 0 as "no row", so it must not be passed on to Donnees.
  return 0;
}

// The chosen values of a multiple-choice answer, stored as the weeks of a week set stand.
TypeEnsembleCardinal ValeursChoisies(const TypeDomaineHebdomadaire& AChoix) {
  // Only the weeks are copied, into a fresh domain, so that Contient can test them one at a time.
  // An answer whose weeks 1 and 3 are set gives the set {1, 3}; a value above 52 is not looked
  // for.
  TypeDomaine domaine;
  domaine.FSemaines = AChoix.FSemaines;
  TypeEnsembleCardinal valeurs;
  for (int32_t valeur = 1; valeur <= 52; ++valeur)
    if (domaine.Contient(valeur)) valeurs.Add({static_cast<uint32_t>(valeur)});
  return valeurs;
}

// The node has the same name as the text of a free answer but is typed as a set of numbers; the
// kind on the enclosing "Reponse" node tells the two apart.
void CreerValeurs(const TNoeudXml& AParent, const TypeEnsembleCardinal& AValeurs) {
  TNoeuds::CreerVariable(AParent, "ValeurReponse", TypeHttpVariable::TypeHttpEnsembleCardinal,
                         THttpChaine::EnsembleCardinalToString(AValeurs));
}

// The text goes into the attribute "L" of a node without an article number, and only if the node
// could be made.
void CreerLibelleReponse(const TNoeudXml& AParent, const std::string& ALibelle) {
  TNoeudXml noeud = TNoeuds::CreerNoeud(AParent, "LibelleReponse");
  if (noeud) noeud.SetAttribut("L", ALibelle);
}

}  // namespace

bool TUtilitaireHttpActualite::EstActualiteLue(uint32_t AActualite, uint32_t ALecteur,
                                               TypeGenreInternetPublic APublic) const {
  // For a family the existence of the row is enough; what the answer holds is not looked at.
  // ALecteur must be the pupil's number here, as LecteurActualite returns it for parents.
  if (APublic == InternetPublic_Parent)
    return ReponseDEleve(TableDeBase<TXiInternetReponseQuest>(FBaseXi), AActualite, ALecteur) != 0;
  auto& relations = TableDeBase<TXiInternetRelationActualitePublic>(FBaseXi);
  for (uint32_t numero : relations) {
    const TypeInternetRelationActualitePublic& relation = relations.Donnees(numero);
    // The number alone does not identify a reader: the audience kind has to match too, because the
    // same number can stand for different people in different audiences.
    if (relation.NumeroInternetActualite == AActualite && relation.GenrePublic == APublic &&
        relation.NumeroPublic == ALecteur)
      return relation.ActualiteLu;
  }
  // An item with no addressing row for this reader counts as unread.
  return false;
}

void TUtilitaireHttpActualite::AjouterActualite(const TParametresHttpConsultation& AParametres,
                                                const TNoeudXml& AParent, bool ATous,
                                                uint32_t AActualite) const {
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(FBaseXi);
  // Existence is tested before Donnees is called; an unknown item is skipped silently.
  if (AActualite == 0 || !actualites.ArticleExiste(AActualite)) return;
  const TypeInternetInfosDiverses& actualite = actualites.Donnees(AActualite);
  const TypeGenreEspace espace = AParametres.GenreEspace();
  if (actualite.GenreReponse != Aucune && espace != Espace_Parent) return;
  // Times are cut off on all three dates, so both the first and the last day count in full. With
  // an end of 45000.0, a clock at 45000.75 gives 45000 and the item is still shown; at 45001.0 it
  // is gone.
  const double aujourdhui = std::floor(FHorloge.Maintenant());
  if (aujourdhui < std::floor(actualite.DateDePublicationDebut) ||
      aujourdhui > std::floor(actualite.DateDePublicationFin) || !actualite.InfoPubliee)
    return;
  auto& categories = TableDeBase<TXiInternetCategorie>(FBaseXi);
  if (!categories.EstPubliee(actualite.NumeroCategorie)) return;
  const uint32_t lecteur = LecteurActualite(AParametres);
  // The audience derived from the space decides which table EstActualiteLue reads, so it must
  // belong to the same space as the reader's number.
  const bool lue = EstActualiteLue(AActualite, lecteur, TTypeGenreEspace::GetPublicDEspace(espace));
  // With ATous set, a read item goes on and its state is sent further down.
  if (lue && !ATous) return;

  TXmlUtilitaireXi utilitaire(actualites, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element =
      TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Actualite", AActualite, -1, actualite.Titre);
  TXmlUtilitaireXi utilitaireCategorie(categories, nullptr);
  utilitaireCategorie.SetXmlDonnee(&FXmlDonnee);
  TNoeuds::CreerNoeudArticle(utilitaireCategorie, element, "Categorie", actualite.NumeroCategorie,
                             -1, categories.Donnees(actualite.NumeroCategorie).Nom);
  // The question text is typed as HTML, unlike the signatory and the title, which go out as plain
  // strings.
  TNoeuds::CreerVariable(element, "Message", TypeHttpVariable::TypeHttpHtml,
                         actualite.TexteQuestion);
  TNoeuds::CreerString(element, "Signataire", actualite.Signataire);
  TNoeuds::CreerString(element, "TitreQuestion", actualite.TitreQuestion);
  // Despite the name, this is the read state: "answered" for a family, the read mark for other
  // readers.
  TNoeuds::CreerBoolean(element, "AvecReponse", lue);
  TNoeuds::CreerCardinal(element, "TailleReponse", actualite.TailleReponse);

  auto& documents = TableDeBase<TXiDocJointEtablissement>(FBaseXi);
  const TXmlUtilitaireXiDocJointEtablissement utilitaireDocuments(documents, FXmlDonnee);
  auto& liensDocuments = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(FBaseXi);
  // One "FichierExterne" node for each link of this item whose document still exists; a link to a
  // missing document is passed over.
  for (uint32_t numero : liensDocuments) {
    const auto& lien = liensDocuments.Donnees(numero);
    if (lien.NumeroInternetActualite == AActualite &&
        documents.ArticleExiste(lien.NumeroDocJointEtablissement))
      TNoeuds::CreerNoeudArticle(utilitaireDocuments, element, "FichierExterne",
                                 lien.NumeroDocJointEtablissement);
  }

  // The node is written for every item, with the answer kind on it. Outside the parents' space
  // that kind is necessarily Aucune, since questionnaires were turned away above.
  const TNoeudXml reponse = TNoeuds::CreerNoeud(element, "Reponse", actualite.GenreReponse);
  if (espace == Espace_Parent) AjouterReponseParent(reponse, AActualite, lecteur);
}

void TUtilitaireHttpActualite::AjouterReponseParent(const TNoeudXml& AReponse, uint32_t AActualite,
                                                    uint32_t AEleve) const {
  // No existence test here: the caller has already made it, and any new caller must do the same.
  const TypeInternetInfosDiverses& actualite =
      TableDeBase<TXiInternetInfosDiverses>(FBaseXi).Donnees(AActualite);
  auto& reponses = TableDeBase<TXiInternetReponseQuest>(FBaseXi);
  // No answer yet: an empty text and an empty set.
  TypeInternetReponseQuest donnees;
  // The row is copied over the default values only if an answer was found, so the cases below need
  // no branch of their own for an unanswered item.
  if (const uint32_t numero = ReponseDEleve(reponses, AActualite, AEleve))
    donnees = reponses.Donnees(numero);
  switch (actualite.GenreReponse) {
    case Textuelle:
      TNoeuds::CreerString(AReponse, "ValeurReponse", donnees.TexteReponse);
      break;
    // The two labels carry a text but no number, so their order, Oui then Non, is the only
    // position the reply gives them.
    case OuiNon:
      CreerLibelleReponse(AReponse, ChaineRessource(kSOui));
      CreerLibelleReponse(AReponse, ChaineRessource(kSNon));
      CreerValeurs(AReponse, ValeursChoisies(donnees.ReponseEnumere));
      break;
    case Enumere: {
      auto& lignes = TableDeBase<TXiInternetListeReponse>(FBaseXi);
      std::vector<uint32_t> valeurs;
      // An item without a list has NumeroEnumere 0. Without the test against 0 it would collect
      // every row whose own list number is 0.
      for (uint32_t numero : lignes)
        if (actualite.NumeroEnumere != 0 &&
            lignes.Donnees(numero).NumeroEnumere == actualite.NumeroEnumere)
          valeurs.push_back(numero);
      // The stable sort keeps table order between equal ranks: rows 11, 12 and 13 with ranks 2, 1
      // and 2 come out as 12, 11, 13.
      std::stable_sort(
          valeurs.begin(), valeurs.end(), [&lignes](uint32_t AGauche, uint32_t ADroite) {
            return lignes.Donnees(AGauche).RangAffiche < lignes.Donnees(ADroite).RangAffiche;
          });
      TXmlUtilitaireXi utilitaireLigne(lignes, nullptr);
      utilitaireLigne.SetXmlDonnee(&FXmlDonnee);
      for (uint32_t numero : valeurs)
        TNoeuds::CreerNoeudArticle(utilitaireLigne, AReponse, "LibelleReponse", numero, -1,
                                   lignes.Donnees(numero).Texte);
      CreerValeurs(AReponse, ValeursChoisies(donnees.ReponseEnumere));
      auto& enumeres = TableDeBase<TXiInternetEnumere>(FBaseXi);
      // "ChoixMultiple" is left out altogether, not sent as false, when the list's own row does
      // not exist.
      if (enumeres.ArticleExiste(actualite.NumeroEnumere))
        TNoeuds::CreerBoolean(AReponse, "ChoixMultiple",
                              enumeres.Donnees(actualite.NumeroEnumere).ChoixMultiple);
      break;
    }
    // An item that asks for no answer ends here, its "Reponse" node holding just the kind.
    default:
      break;
  }
}

void EnregistrerUtilitaireHttpActualite() {
  // The array size is written out, so it has to change along with the list of texts.
  static constexpr std::array<TChaineRessource, 2> chaines{kSOui, kSNon};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
