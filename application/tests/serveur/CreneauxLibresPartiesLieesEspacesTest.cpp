// The free-slot search of the teachers' space, reached through the listener, for a lesson of a
// class part whose pupils join another part from a later week on.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"

namespace calvane::espaces_essai {
namespace {

// Léa, alone in "Soutien 1", also joins "Soutien 2" from week 12, whose Tuesday lesson of weeks
// 10 and 12 keeps that part busy. Putting back the support lesson of week 10, which brings
// "Soutien 1", finds that part occupied at that Tuesday place in week 12, when Léa attends both,
// and not in week 10, when the two parts share no pupil.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AClassPartIsBusyAtItsLinkedPartsLessonOnlyOnTheWeeksTheyShareAPupil) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_CreneauxLibres));
  ASSERT_NE(AutoriserRechercheCreneauLibre("DUPONT"), 0u);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBaseServeur);
  uint32_t soutien1 = 0, soutien2 = 0;
  for (uint32_t partie : parties) {
    if (parties.Donnees(partie).Nom == "Soutien 1") soutien1 = partie;
    if (parties.Donnees(partie).Nom == "Soutien 2") soutien2 = partie;
  }
  ASSERT_TRUE(soutien1 != 0 && soutien2 != 0);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  uint32_t lea = 0;
  for (uint32_t eleve : eleves)
    if (eleves.Donnees(eleve).Prenom == "Léa") lea = eleve;
  ASSERT_NE(lea, 0u);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  uint32_t lecon = 0;
  for (uint32_t lien : liens)
    if (liens.Donnees(lien).GenreRessource == TypeGenreRessource::PartieDivision &&
        liens.Donnees(lien).NumeroRessource == soutien1)
      lecon = liens.Donnees(lien).NumeroCours;
  ASSERT_NE(lecon, 0u);

  auto& annee = ParametresDeBase<TParametresAnnee>(*FBaseServeur);
  TypeRelationRessourceEleve membre;
  membre.GenreRessource = TypeGenreRessource::PartieDivision;
  membre.NumeroRessource = soutien2;
  membre.NumeroEleve = lea;
  membre.DateDebut = annee.DateDebutSemaine(12);
  membre.DateFin = annee.GetDerniereDate();
  TableDeBase<TXiRelationRessourceEleve>(*FBaseServeur).Creer(membre);
  const uint32_t parJour = ParametresDeBase<TParametresGrille>(*FBaseServeur).GetPlacesParJour();
  const uint32_t mardi = parJour + 2;
  TypeCours ligne = cours.Donnees(lecon);
  ligne.Place = mardi;
  ligne.DomaineCours.Vider();
  ligne.DomaineCours.AjouterSemaine(10);
  ligne.DomaineCours.AjouterSemaine(12);
  ligne.DomainePotentiel = ligne.DomaineCours;
  TypeRelationCoursRessource lien = liens.NouvelArticle();
  lien.NumeroCours = cours.Creer(ligne);
  lien.GenreRessource = TypeGenreRessource::PartieDivision;
  lien.NumeroRessource = soutien2;
  lien.DomaineRelation = ligne.DomaineCours;
  liens.Creer(lien);

  std::map<int32_t, boost::json::object> recherches;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    for (int32_t semaine : {10, 12}) {
      boost::json::object parametres;
      parametres["coursAnnule"] = {{"N", std::to_string(cours.IdentDeNumero(lecon))}};
      parametres["semaineCoursAnnule"] = 10;
      parametres["numeroSemaine"] = semaine;
      parametres["dureeEnPlaces"] = 1;
      parametres["capaciteSalle"] = 0;
      recherches[semaine] =
          AppelerRacine(navigateur, "CreneauxLibres",
                        SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    }
  });
  // The part's reasons at that place: occupied in week 12 only.
  for (const auto& [semaine, recherche] : recherches) {
    ASSERT_TRUE(recherche.contains("donnees")) << boost::json::serialize(recherche);
    const boost::json::object& place = recherche.at("donnees").at("places").at(mardi).as_object();
    TypeEnsembleCardinal raisons;
    if (const boost::json::value* parties = place.if_contains("lPa"))
      for (const boost::json::value& partie : parties->as_array())
        ASSERT_TRUE(
            THttpChaine::StringToEnsembleCardinal(partie.at("d").as_string().c_str(), raisons));
    EXPECT_EQ(raisons.Contains(static_cast<uint32_t>(DiagOccupe)), semaine == 12)
        << semaine << " " << boost::json::serialize(place);
  }
}

}  // namespace
}  // namespace calvane::espaces_essai
