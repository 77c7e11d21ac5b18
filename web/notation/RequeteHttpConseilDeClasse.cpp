/*
 * Builds the class council's page: access is settled first, then the template's switches become
 * display parameters, then the reply is written from top to bottom into one XML node.
 * PreparerPageBulletin fills the page that every later step reads, so it comes first and a failure
 * there ends the request. The set of the class's pupils is gathered once, for the mentions, and
 * then handed to AjouterOrientationsConseil, so both counts rest on the same pupils. Each count
 * goes into a map keyed by article number, and the article table is walked afterwards to write it.
 */
#include "web/notation/RequeteHttpConseilDeClasse.h"

#include <array>
#include <map>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr const char* KConseilPasEncorePublie =
    "Le conseil de classe sera publié à partir du %0:s.";

}  // namespace

void TRequeteHttpConseilDeClasse::Traiter(TParametresHttpConsultation& AParametres) {
  TPageBulletin page;
  if (!PreparerPageBulletin(AParametres, page)) return;
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  // Every space other than the teachers' takes the restricted path below.
  const bool professeur = AParametres.GenreEspace() == Espace_Professeur;
  // A family reads the council of its pupil's class only, not of a class it names.
  if (!professeur) {
    const TypePeriodeNotationCalcul& dates = TContexteNotation::Instance().PeriodeNotationCalcul;
    TRequetesEleve* requetes = base.RequetesEleve();
    // Doubt ends in refusal: with no pupil, or no pupil queries, the request stops here. The null
    // test must stay ahead of the call through requetes.
    if (page.Eleve == 0 || !requetes ||
        !requetes->ClassesDEleve(page.Eleve, dates.DateDebutNotation, dates.DateFinNotation)
             .Contains(page.Classe))
      return;
  }
  const TypeBulletin& bulletin = page.Bulletin;
  TypeParametresAffichageMaquette affichage;
  affichage.AvecBulletin_VolumeHoraire = bulletin.AfficherVolumeHoraire;
  affichage.AvecBulletin_Coefficient = bulletin.AfficherCoefficient;
  affichage.AvecBulletin_NombreDevoirs = bulletin.AfficherNombreDevoirs;
  affichage.AvecBulletin_NombreNotesEntre = bulletin.AfficherRepartitionMoyenne_Classe;
  // The class average is also switched on by the options that depend on it. A template that shows
  // only the highest and lowest averages still sets both this flag and
  // AvecBulletin_MoyenneInfEtSup.
  affichage.AvecBulletin_MoyenneClasse = bulletin.AfficherMoyenneClasse ||
                                         bulletin.AfficherMoyenneSupInf_Classe ||
                                         bulletin.AfficherRepartitionMoyenne_Classe;
  affichage.AvecBulletin_MoyenneInfEtSup = bulletin.AfficherMoyenneSupInf_Classe;
  // Reads the flag set just above, so it must stay after it: a template that asks for the general
  // average but none of the three class options gets none.
  affichage.AvecMoyenneGenerale =
      bulletin.AfficherMoyenneGenerale && affichage.AvecBulletin_MoyenneClasse;
  affichage.AvecAppreciationConseilDeClasse = true;
  // First and last are the same index, a range of one appraisal that agrees with the count of 1
  // below; change the three together.
  affichage.DebAppreciation = affichage.FinAppreciation = 9;
  affichage.NombreAppreciations = 1;
  // Must stay ahead of the first node created here, otherwise council content would go out before
  // its publication date.
  if (AvantPublication(AParametres, page, KConseilPasEncorePublie)) return;

  const TNoeudXml& reponse = AParametres.FNoeud;
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  if (xml.FClasse) N::CreerNoeudArticle(*xml.FClasse, reponse, "Classe", page.Classe);
  // A relation of 0 means that the period and class have no record, so the date is left out
  // instead of being read from article 0.
  if (page.Relation != 0)
    N::CreerDateTime(reponse, "Date", relations.Donnees(page.Relation).DateConseilSaisie);
  AjouterParametresAffichage(reponse, page.NumeroBulletin, page.Classe, affichage);
  AjouterServices(N::CreerNoeud(reponse, "ListeServices"), page.Eleve, page.Impression, affichage,
                  0, AParametres.GenreEspace(), page.Periode, page.Utilisateur, page.NumeroBulletin,
                  page.Classe);

  // The principal teacher's appraisal of the class.
  if (bulletin.AppreciationProfPrincipal.Affiche) {
    const bool editable =
        professeur && PeutSaisirAppreciationGenerale(page.Utilisateur, page.Classe);
    // Without a relation record the appraisal counts as not closed.
    const bool cloture = page.Relation != 0 && relations.Donnees(page.Relation).AppConseilCloturee;
    const TNoeudXml liste = N::CreerNoeud(reponse, "ListeAppreciations");
    N::CreerBoolean(liste, "Editable", editable);
    auto& appreciations = TableDeBase<TXiAppreciation>(base);
    const uint32_t appreciation =
        appreciations.ChercherAppreciation(0, page.Classe, 0, page.Periode, 1);
    const TXmlUtilitaireLibelle<TXiAppreciation, &TypeAppreciation::Intitule> utilitaire(
        appreciations, xml);
    // When no appraisal is found the node is still created, without an article, so that the title
    // and the flags have a place to go.
    const TNoeudXml noeud =
        appreciation != 0 ? N::CreerNoeudArticle(utilitaire, liste, "Appreciation", appreciation, 1)
                          : N::CreerNoeud(liste, "Appreciation", 1);
    N::CreerString(noeud, "Intitule", bulletin.AppreciationProfPrincipal.IntituleBulletin);
    if (professeur) {
      N::CreerBoolean(noeud, "Editable", editable);
      N::CreerBoolean(noeud, "Cloture", cloture);
    }
  }

  // How many of the class's pupils have each mention of the period.
  std::map<uint32_t, uint32_t> mentions;
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  // Declared outside the block because the orientations need it further down. Without the pupil
  // queries nothing is added to it, and no mention is counted.
  TypeEnsembleCardinal eleves;
  if (TRequetesEleve* requetes = base.RequetesEleve()) {
    eleves = requetes->ElevesDeClasse(page.Classe, false, calcul.DateDebutNotation,
                                      calcul.DateFinNotation);
    auto& fiches = TableDeBase<TXiRelationPeriodeNotationEleve>(base);
    // Goes through the records of all periods and classes, hence the three tests. Three pupils of
    // the class with mentions 2, 2 and 0 for this period leave a single entry, mentions[2] = 2.
    for (const uint32_t fiche : fiches) {
      const TypeRelationPeriodeNotationEleve& ligne = fiches.Donnees(fiche);
      if (ligne.NumeroPeriodeNotation == page.Periode && ligne.NumeroMention != 0 &&
          eleves.Contains(ligne.NumeroEleve))
        ++mentions[ligne.NumeroMention];
    }
  }
  const TNoeudXml listeMentions = N::CreerNoeud(reponse, "ListeMentions");
  auto& tableMentions = TableDeBase<TXiMention>(base);
  const TXmlUtilitaireLibelle<TXiMention, &TypeMention::Libelle> utilitaireMention(tableMentions,
                                                                                   xml);
  // Walking the table instead of the map gives the reply the table's order. A mention that no
  // pupil has is skipped, not sent with a zero.
  for (const uint32_t mention : tableMentions) {
    const auto trouvee = mentions.find(mention);
    if (trouvee == mentions.end()) continue;
    N::CreerCardinal(N::CreerNoeudArticle(utilitaireMention, listeMentions, "Mention", mention),
                     "Nombre", trouvee->second);
  }
  AjouterOrientationsConseil(reponse, page, eleves);
  AjouterAbsencesConseil(reponse, page.Classe, page.NumeroBulletin);
  AjouterGeneral(reponse, page.Eleve, affichage, 0, page.NumeroBulletin, page.Classe);
}

void TRequeteHttpConseilDeClasse::AjouterOrientationsConseil(const TNoeudXml& AReponse,
                                                             const TPageBulletin& APage,
                                                             const TypeEnsembleCardinal& AEleves) {
  TBaseXiMrv& base = BaseXi();
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  auto& choix = TableDeBase<TXiOrientationEleve>(base);
  // Per orientation: the counted wishes, then those of each opinion of the council.
  std::map<uint32_t, std::array<uint32_t, 5>> compteurs;
  const bool avecModele = bulletins.ArticleExiste(APage.NumeroBulletin);
  // Both kinds add to the same counters, so a pupil whose first wish names the same orientation in
  // each kind counts twice there when both are shown.
  for (const TypeGenreOrientation genre : {CO_DemandeFamilleT2, CO_DemandeFamilleT3}) {
    if (!avecModele || !bulletins.Donnees(APage.NumeroBulletin).OrientationVisible[genre] ||
        !periodes.EstPeriodeDOrientation(APage.Periode, genre))
      continue;
    for (const uint32_t eleve : AEleves.Items()) {
      // The family's first wish of that kind, when the council gave its opinion on it.
      for (const uint32_t numero : choix.OrientationsDEleve(eleve)) {
        const TypeOrientationEleve& voeu = choix.Donnees(numero);
        if (voeu.GenreOrientation != genre) continue;
        // The upper bound also keeps the opinion a valid index into the five counters; a new
        // opinion value needs a larger array.
        if (voeu.AvisConseil != AVO_Aucun && voeu.AvisConseil <= AVO_TresFavorable &&
            voeu.NumeroOrientation != 0) {
          // A new entry starts at zeros. Two wishes for one orientation, with opinions of value 1
          // and 3, give {2, 1, 0, 1, 0}.
          std::array<uint32_t, 5>& compte = compteurs[voeu.NumeroOrientation];
          ++compte[0];
          ++compte[voeu.AvisConseil];
        }
        // Leaves after the first wish of the kind, counted or not: if it has no opinion yet, a
        // second wish with one does not replace it.
        break;
      }
    }
  }
  const TNoeudXml liste = N::CreerNoeud(AReponse, "ListeOrientations");
  auto& orientations = TableDeBase<TXiOrientation>(base);
  const TXmlUtilitaireLibelle<TXiOrientation, &TypeOrientation::Libelle> utilitaire(orientations,
                                                                                    XmlDonnee());
  for (const uint32_t orientation : orientations) {
    const auto trouvee = compteurs.find(orientation);
    if (trouvee == compteurs.end() || trouvee->second[0] == 0) continue;
    const TNoeudXml noeud = N::CreerNoeudArticle(utilitaire, liste, "Orientation", orientation);
    // Starts at 1 to leave out the total. Zeros are written too, since the four nodes share one
    // name and only their position tells the opinions apart.
    for (size_t avis = 1; avis < trouvee->second.size(); ++avis)
      N::CreerCardinal(noeud, "Nombre", trouvee->second[avis]);
  }
}

}  // namespace calvane
