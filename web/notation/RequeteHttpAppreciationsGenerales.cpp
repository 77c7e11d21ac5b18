/*
 * Answers with a class's pupils, each with his general average and his appraisals for one period.
 * The request names either one slot or a heading; both are reduced to a list of slots, then cut to
 * those the class's template shows. The notation context must be set before the pupils are listed,
 * since it gives the dates that bound the list. Slots 1 to 7 are read from the appraisals, slot 8
 * from the pupil's period record.
 */
#include "web/notation/RequeteHttpAppreciationsGenerales.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// The slot kept on the pupil's period record rather than as an appraisal.
constexpr uint32_t KCreneauFichePeriode = 8;

struct TRubrique {
  const char* Titre;
  std::vector<uint32_t> Creneaux;
};

// A request picks a heading by its place here, counted from 1, so 3 means "Vie scolaire"; moving a
// row changes what the same request gets.
const TRubrique KRubriques[] = {
    {"Conseil de classe", {1, 2, 3, 8}},
    {"Commentaires", {4, 5, 6}},
    {"Vie scolaire", {7}},
};

}  // namespace

void TRequeteHttpAppreciationsGenerales::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  TypeChoixNotation mode = TousLesDevoirs;
  const uint32_t periode = LirePeriode(parametres, mode);
  const uint32_t classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  TRequetesEleve* requetesEleves = base.RequetesEleve();
  if (periode == 0 || classe == 0 || !visu || !requetesEleves || !xml.FEleve) return;
  // The kind asked: -1 when missing or not a number, which no heading nor slot answers.
  int64_t genre = -1;
  // Only the number in genre is wanted here: no utility is given and the result of the call is
  // dropped.
  NumeroDuFilsParametresHttp(nullptr, parametres, "Appreciation", &genre);
  const bool rubrique = BooleenDuFilsParametresHttp(parametres, "EstUneRubrique");
  PreparerContexteNotation(base, 0, periode, 0, classe, mode);
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;

  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  const uint32_t relation = relations.ChercherParClasseEtPeriode(classe, periode);
  // Without settings for the period, or without their template, a default record takes the place
  // of the stored one and the work goes on; its default values then decide what is shown.
  const TypeRelationPeriodeNotationClasse reglages =
      relation != 0 ? relations.Donnees(relation) : TypeRelationPeriodeNotationClasse{};
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  const TypeBulletin bulletin = bulletins.ArticleExiste(reglages.NumeroBulletin)
                                    ? bulletins.Donnees(reglages.NumeroBulletin)
                                    : TypeBulletin{};
  // Slot n is the template's general appraisal of kind n - 1.
  auto intitule = [&](uint32_t ACreneau) -> const TypeIntituleBulletin* {
    // Keeps the index inside the kinds. The slot is unsigned, so 0 less 1 would wrap round to a
    // huge number; slot 8 reads entry 7, the last one allowed.
    if (ACreneau < 1 || ACreneau > KCreneauFichePeriode) return nullptr;
    return &bulletin.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(ACreneau - 1)];
  };
  auto titreCreneau = [&](uint32_t ACreneau) {
    const TypeIntituleBulletin* ligne = intitule(ACreneau);
    return ligne ? ligne->IntituleBulletin : std::string();
  };
  auto creneauAffiche = [&](uint32_t ACreneau) -> bool {
    const TypeIntituleBulletin* ligne = intitule(ACreneau);
    return ligne && ligne->Affiche;
  };

  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerBoolean(reponse, "Cloture", reglages.AppConseilCloturee);
  // The mentions the council may give, "Aucune" first, as the report card has them.
  Utilitaires().Divers().AjouterMentions(AParametres.FJSONReponse);

  // The title and the slots: a heading's, or the one slot asked.
  std::string titre;
  std::vector<uint32_t> creneaux;
  if (rubrique) {
    // With three headings, 1 to 3 pass. Any other kind leaves a reply that holds the closed flag
    // and the mentions, already written, but no title and no pupils.
    if (genre < 1 || genre > static_cast<int64_t>(std::size(KRubriques))) return;
    titre = KRubriques[genre - 1].Titre;
    creneaux = KRubriques[genre - 1].Creneaux;
  } else {
    // The range is tested on the signed value before the cast, so -1 cannot turn into a large slot
    // number.
    if (genre < 1 || genre > static_cast<int64_t>(KCreneauFichePeriode)) return;
    creneaux = {static_cast<uint32_t>(genre)};
    titre = titreCreneau(creneaux.front());
  }
  // Goes out even when the template hides the slot asked; the pupils then come with their average
  // and no appraisal.
  N::CreerNoeud(reponse, "IntituleAppreciation").SetAttribut("L", titre);
  // Keeps the order of the heading's slots: for "Conseil de classe" with slot 2 hidden, it holds
  // 1, 3, 8.
  std::vector<uint32_t> affiches;
  for (const uint32_t creneau : creneaux)
    if (creneauAffiche(creneau)) affiches.push_back(creneau);
  // Needed only for a heading, as a single slot's title is already in IntituleAppreciation.
  if (rubrique)
    for (const uint32_t creneau : affiches)
      N::CreerNoeud(reponse, "LibelleAppreciation", creneau)
          .SetAttribut("L", titreCreneau(creneau));

  // The pupils, each with his general average and his appraisal of each shown slot.
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& appreciations = TableDeBase<TXiAppreciation>(base);
  auto& fiches = TableDeBase<TXiRelationPeriodeNotationEleve>(base);
  const TXmlUtilitaireLibelle<TXiAppreciation, &TypeAppreciation::Intitule> utilitaireAppreciation(
      appreciations, xml);
  const TXmlUtilitaireLibelle<TXiRelationPeriodeNotationEleve,
                              &TypeRelationPeriodeNotationEleve::Commentaire>
      utilitaireFiche(fiches, xml);
  TGardeLignesCourantes garde(eleves);
  for (const uint32_t eleve : eleves.DansLOrdreDuTri(
           requetesEleves
               ->ElevesDeClasse(classe, false, calcul.DateDebutNotation, calcul.DateFinNotation)
               .Items())) {
    eleves.Courant().Acceder(eleve);
    const TNoeudXml noeudEleve =
        N::CreerNoeudArticle(*xml.FEleve, reponse, "Eleve", eleve, -1, {}, -2);
    // The call fills three averages, but only the last one is sent; it starts at no value.
    TypeNote brute = 0, hyper = 0, nette = KNoteSansValeur;
    CalculerMoyennesGeneralesDeLEleve(base, eleve, classe, brute, hyper, nette, 0);
    N::CreerVariable(noeudEleve, "MoyenneEleve", TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, nette));
    for (const uint32_t creneau : affiches) {
      TNoeudXml noeud;
      if (creneau == KCreneauFichePeriode) {
        // The whole table is read for each pupil; if several records fit the pupil and the period,
        // the last one read is kept, and 0 means there is none.
        uint32_t fiche = 0;
        for (const uint32_t ligne : fiches)
          if (fiches.Donnees(ligne).NumeroEleve == eleve &&
              fiches.Donnees(ligne).NumeroPeriodeNotation == periode)
            fiche = ligne;
        noeud = fiche != 0 ? N::CreerNoeudArticle(utilitaireFiche, noeudEleve, "Appreciation",
                                                  fiche, creneau)
                           : N::CreerNoeud(noeudEleve, "Appreciation", creneau);
      } else {
        const uint32_t appreciation =
            appreciations.ChercherAppreciation(eleve, classe, 0, periode, creneau);
        noeud = appreciation != 0 ? N::CreerNoeudArticle(utilitaireAppreciation, noeudEleve,
                                                         "Appreciation", appreciation, creneau)
                                  : N::CreerNoeud(noeudEleve, "Appreciation", creneau);
      }
      // The title is set on filled and empty nodes alike, so each pupil carries the same slots in
      // the same order.
      N::CreerString(noeud, "Intitule", titreCreneau(creneau));
    }
  }
}

}  // namespace calvane
