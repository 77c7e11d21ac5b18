/*
 * Books a free slot for the connected teacher by creating a new lesson for one week with the
 * resources he names. The entry is read with the booking right, then the places, the subject and
 * the lists of resources are checked. The resources are gathered in one vector, which serves first
 * to test that they are free and then to link them to the lesson. If some are busy, the refusal
 * names them and nothing is written; otherwise the lesson and its links are created in one
 * transaction.
 */
#include "tools/serveurdonnees/CreneauxLibresDemoEssai.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeCoursDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// The label is kept beside the number so that a refusal can name the resource whatever its kind,
// without going back to its table.
struct TRessourceCreneau {
  TypeGenreRessource Genre;
  uint32_t Numero;
  std::string Libelle;
};

// The rows of the list ANom of ATable, as resources of AGenre labelled by ALibelle; false when
// one does not read.
template <class TTable, class FLibelle>
bool LireRessources(const TEntreeCoursDemo& AEntree, const char* ANom, TTable& ATable,
                    TypeGenreRessource AGenre, FLibelle ALibelle,
                    std::vector<TRessourceCreneau>& ARessources) {
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(AEntree.Donnees, ANom);
  // A list that is left out is fine and adds nothing, but a key whose value is not an array is
  // refused.
  if (!liste) return !AEntree.Donnees->contains(ANom);
  for (const boost::json::value& valeur : *liste) {
    const uint32_t numero = valeur.is_object() ? LigneDeSaisieEssai(&valeur.get_object(), ATable,
                                                                    AEntree.Cryptage.get())
                                               : 0;
    // Resources already pushed stay in ARessources, so the caller must drop the vector when this
    // returns false.
    if (numero == 0) return false;
    ARessources.push_back({AGenre, numero, ALibelle(ATable.Donnees(numero))});
  }
  return true;
}

}  // namespace

TResultatSaisieDemo AppliquerCreneauxLibresDemo(const boost::json::object& ARacine) {
  auto lue = LireEntreeSemaineDemo(ARacine, [](const TypeAutorisationModeEnseignant& ADroits) {
    return ADroits.AutGestionSemaine.ReserverCreneau;
  });
  if (auto* refus = std::get_if<TResultatSaisieDemo>(&lue)) return std::move(*refus);
  const TEntreeCoursDemo& entree = std::get<TEntreeCoursDemo>(lue);
  TBaseXiMrv& base = *entree.Base;
  int64_t place = 0, duree = 0;
  // The start and the length are checked together as signed 64-bit numbers, before they are
  // narrowed to the lesson's unsigned fields.
  if (!TJSONUtilitaire::GetInteger(entree.Donnees, "place", place) ||
      !TJSONUtilitaire::GetInteger(entree.Donnees, "dureeEnPlaces", duree) ||
      !PlacesDansGrilleDemo(base, place, duree))
    return {};
  const uint32_t matiere = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree.Donnees, "matiere"),
                                              TableDeBase<TXiMatiere>(base), entree.Cryptage.get());
  if (matiere == 0) return {};
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  const auto nomProfesseur = [](const TypeProfesseur& AProfesseur) {
    return AProfesseur.Nom + (AProfesseur.Prenom.empty() ? "" : " " + AProfesseur.Prenom);
  };
  // The connected teacher is put in first and is not counted in the limit, hence the + 1 in the
  // size test below: with KMaxRessourcesCreneauDemo named resources the vector holds one more.
  std::vector<TRessourceCreneau> ressources{
      {TypeGenreRessource::Professeur, entree.Professeur,
       nomProfesseur(professeurs.Donnees(entree.Professeur))}};
  const auto nom = [](const auto& ALigne) { return ALigne.Nom; };
  if (!LireRessources(entree, "classes", TableDeBase<TXiClasse>(base), TypeGenreRessource::Classe,
                      nom, ressources) ||
      !LireRessources(
          entree, "groupes", TableDeBase<TXiGroupe>(base), TypeGenreRessource::Groupe,
          [](const TypeGroupe& AGroupe) { return AGroupe.NomCALVANE; }, ressources) ||
      !LireRessources(entree, "salles", TableDeBase<TXiSalle>(base), TypeGenreRessource::Salle, nom,
                      ressources) ||
      !LireRessources(entree, "professeurs", professeurs, TypeGenreRessource::Professeur,
                      nomProfesseur, ressources) ||
      ressources.size() > KMaxRessourcesCreneauDemo + 1)
    return {};

  // The resources that are not free there are named, as the search names them.
  std::string occupees;
  // The loop goes through to the end so that the one message lists each busy resource, as in "4A,
  // DUPONT". No lesson number is passed, since the lesson does not exist yet.
  for (const TRessourceCreneau& ressource : ressources)
    if (!RessourceLibreDemo(base, ressource.Genre, ressource.Numero, entree.Semaine, place, duree))
      occupees += (occupees.empty() ? "" : ", ") + ressource.Libelle;
  if (!occupees.empty()) {
    TResultatSaisieDemo refus;
    refus.MessagesErreur.emplace_back(
        boost::json::object{{"G", KErreurSaisieRessourcesAbsentes}, {"L", occupees}});
    return refus;
  }

  auto& cours = TableDeBase<TXiCours>(base);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(base);
  // Two tables are enough here: the lesson replaces no other, so no substitution row is written.
  TChangementsLignesDemo lignes({&cours, &liens});
  DansTransactionDemo(base, [&] {
    // A lesson of that week alone, which replaces none.
    TypeCours lecon = cours.NouvelArticle();
    // With this status the lesson can later take teachers, a memo or a room through
    // AppliquerCoursDemo, but not a move, which accepts EnseignementNormal alone.
    lecon.StatutCours = EnseignementRemplacement;
    lecon.Place = static_cast<uint32_t>(place);
    lecon.Duree = static_cast<uint32_t>(duree);
    // As the domain is exactly this week, a later change for the same week alters this row instead
    // of making a substitute.
    lecon.DomaineCours = entree.Domaine;
    lecon.DomainePotentiel = entree.Domaine;
    lecon.Periode = SemaineAB;
    lecon.Etat = Pose;
    lecon.NumeroMatiere = matiere;
    // The lesson comes before its links, which store its number.
    const uint32_t numero = cours.Creer(lecon);
    for (const TRessourceCreneau& ressource : ressources) {
      TypeRelationCoursRessource lien = liens.NouvelArticle();
      lien.NumeroCours = numero;
      lien.GenreRessource = ressource.Genre;
      lien.NumeroRessource = ressource.Numero;
      lien.DomaineRelation = entree.Domaine;
      liens.Creer(lien);
    }
  });
  return {lignes.Commandes(), {}};
}

}  // namespace calvane
