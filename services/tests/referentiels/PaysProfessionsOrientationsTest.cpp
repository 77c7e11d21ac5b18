// Countries, guardians' professions, orientations, their display models and the sanctions' host
// structures: a deletion first clears or deletes every row that names the deleted value, through
// the service that owns it, all in one transaction, or changes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/contacts/ImplServiceMrv_CoordonneesMemoire.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/relations/ImplServiceMrv_RelationOrientationEtablissement.h"
#include "services/relations/ImplServiceMrv_RelationOrientationNiveau.h"
#include "services/relations/ImplServiceMrv_RelationProfessionSituation.h"
#include "services/relations/ImplServiceMrv_Specialite.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"

namespace calvane {
namespace {

using TInstantane = std::map<std::string, uint32_t>;

// Runs the deletion services on a test base and reads the tables back to see what became of the
// rows that named the deleted value. The constructor requests the services under test, then the
// services that own the dependent rows, and hands their list to the base. Tests and derived
// fixtures fill tables directly through Ligne, act through a service, and compare fields or row
// numbers, often as one named snapshot. FListe is shared state: a test that empties it and
// requests fewer services makes a deletion fail half-way, which shows whether the earlier steps
// are undone.
class PaysProfessionsOrientations : public essai::TServicesDecritsEssai {
 protected:
  PaysProfessionsOrientations() {
    EnregistrerServicesReferentiels();
    FPays = Service<TServicePays>();
    FProfessions = Service<TServiceProfession>();
    FOrientations = Service<TServiceOrientation>();
    FModeles = Service<TServiceModeleOrientation>();
    FStructures = Service<TServiceStructureAccueil>();
    AjouterServicesDesLignes();
    // The base receives the address of FListe, so the failure tests can empty and refill the list
    // without calling this again.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // The body of this destructor runs before the inherited members are destroyed, so the base has
  // let go of the list by the time FListe disappears.
  ~PaysProfessionsOrientations() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // The services that own the rows naming a referential.
  void AjouterServicesDesLignes() {
    // The returned references are dropped here: what counts is that the request leaves the service
    // in FListe, where a deletion can find it. A service missing from the list makes the deletion
    // fail as soon as it needs that service, as the two failure tests show.
    Service<TServiceCoordonnees>();
    Service<TServiceEleve>();
    Service<TServiceEleveGEPDirect>();
    Service<TServiceProfesseur>();
    Service<TServiceResponsable>();
    Service<TServiceResponsableGEP>();
    Service<TServiceRelationOrientationNiveau>();
    Service<TServiceSpecialite>();
    Service<TServiceRelationOrientationEtablissement>();
    Service<TServiceSanction>();
    Service<TServiceRelationProfessionSituation>();
    Service<TServiceCoordonneesMemoire>();
    Service<TServiceOrientationEleve>();
  }
  template <class X>
  X& T() {
    return FEssai.Table<X>();
  }
  // A new row each time, whatever Ident the given one carries.
  template <class X>
  uint32_t Ligne(typename X::TypeArticle AArticle) {
    // AArticle is a by-value copy, so the caller's article is untouched and can be changed and
    // inserted again. The fixtures rely on this to make several rows from one article.
    AArticle.Ident = 0;
    return essai::CreerSansControle(T<X>(), AArticle);
  }
  // Turns existence into a number that fits a snapshot beside ordinary fields: row 5 gives 5 while
  // it exists and 0 once it is deleted. A failed comparison therefore also shows which row was
  // concerned.
  template <class X>
  uint32_t Vivant(uint32_t ANumero) {
    return T<X>().ArticleExiste(ANumero) ? ANumero : 0;
  }

  // The failure tests assign FPays or FOrientations again after emptying FListe, because the
  // service that performs the deletion must itself come from the refilled list.
  TRef<TServicePays> FPays;
  TRef<TServiceProfession> FProfessions;
  TRef<TServiceOrientation> FOrientations;
  TRef<TServiceModeleOrientation> FModeles;
  TRef<TServiceStructureAccueil> FStructures;
};

// A country named by every kind of row, and another country that must stay.
class SuppressionPays : public PaysProfessionsOrientations {
 protected:
  // Creates the two countries through the service, then writes the dependent rows straight into
  // their tables. Both country numbers must be known first, since the rows below store them.
  SuppressionPays() {
    FPays->Creer("Belgique", "belge", "131", FPays1);
    FPays->Creer("Suisse", "suisse", "140", FAutre);
    TypeCoordonnees contact = T<TXiCoordonnees>().NouvelArticle();
    contact.NumeroPays = FPays1;
    FContact = Ligne<TXiCoordonnees>(contact);
    FContactProfesseur = Ligne<TXiCoordonnees>(contact);
    // The same article now names the other country. This third contact is the control row: it must
    // still hold FAutre after FPays1 is deleted.
    contact.NumeroPays = FAutre;
    FContactAutre = Ligne<TXiCoordonnees>(contact);
    TypeCoordonnees memoire = T<TXiCoordonneesMemoire>().NouvelArticle();
    memoire.NumeroPays = FPays1;
    FMemoire = Ligne<TXiCoordonneesMemoire>(memoire);
    FNe = FEssai.NouvelEleve("Martin");
    TypeEleve eleve = T<TXiEleve>().Donnees(FNe);
    // Birth country and nationality differ on purpose. After the deletion the first must be 0 and
    // the second still FAutre, so clearing both fields without comparing them would be noticed.
    eleve.InfoNaissance.NumeroPaysNaissance = FPays1;
    eleve.InfoNaissance.NumeroPaysNat = FAutre;
    T<TXiEleve>().Modifier(FNe, eleve);
    FNational = FEssai.NouvelEleve("Durand");
    // The variable is loaded again from the second pupil's row. Without this, Martin's fields
    // would be written under Durand's number, birth country included.
    eleve = T<TXiEleve>().Donnees(FNational);
    eleve.InfoNaissance.NumeroPaysNat = FPays1;
    T<TXiEleve>().Modifier(FNational, eleve);
    TypeEleveGEP miroir = T<TXiEleveGEP>().NouvelArticle();
    miroir.Nom = "Martin";
    // The mirror row names the country in both fields, so one row has to lose two references in
    // the same deletion.
    miroir.InfoNaissance.NumeroPaysNaissance = FPays1;
    miroir.InfoNaissance.NumeroPaysNat = FPays1;
    FMiroir = Ligne<TXiEleveGEP>(miroir);
    TypeProfesseur professeur = T<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "Petit";
    // The teacher's own article is given no country; it points to a contact that names one. The
    // country is later read through NumeroPays, so clearing the contact is what brings the
    // teacher's value to 0.
    professeur.NumeroCoordonnees = FContactProfesseur;
    FProfesseur = Ligne<TXiProfesseur>(professeur);
    TypeResponsableGEP responsable = T<TXiResponsableGEP>().NouvelArticle();
    responsable.Nom = "Martin";
    responsable.NumeroPays = FPays1;
    // The qualified name selects the Creer of TCustomXi, which takes the address of the article.
    // Ligne is not used here, so Ident is not reset; the article comes fresh from NouvelArticle.
    FResponsableGEP = T<TXiResponsableGEP>().TCustomXi::Creer(&responsable);
  }
  // Gathers every reference to a country, plus the country itself, under readable names. Two
  // snapshots compare as whole maps, so one assertion covers rows that must change and rows that
  // must not.
  TInstantane Instantane() {
    // These are references into the tables, used before the function returns and with no write in
    // between. The map returned holds copies of the numbers, so it stays valid across later
    // changes.
    const TypeEleve& ne = T<TXiEleve>().Donnees(FNe);
    const TypeEleveGEP& miroir = T<TXiEleveGEP>().Donnees(FMiroir);
    return {{"contact", T<TXiCoordonnees>().Donnees(FContact).NumeroPays},
            {"autre contact", T<TXiCoordonnees>().Donnees(FContactAutre).NumeroPays},
            {"mémoire", T<TXiCoordonneesMemoire>().Donnees(FMemoire).NumeroPays},
            {"élève né", ne.InfoNaissance.NumeroPaysNaissance},
            {"élève né nationalité", ne.InfoNaissance.NumeroPaysNat},
            {"élève nationalité", T<TXiEleve>().Donnees(FNational).InfoNaissance.NumeroPaysNat},
            {"miroir né", miroir.InfoNaissance.NumeroPaysNaissance},
            {"miroir nationalité", miroir.InfoNaissance.NumeroPaysNat},
            {"professeur", T<TXiProfesseur>().NumeroPays(FProfesseur)},
            {"responsable GEP", T<TXiResponsableGEP>().Donnees(FResponsableGEP).NumeroPays},
            {"pays", Vivant<TXiPays>(FPays1)}};
  }

  uint32_t FPays1 = 0;
  uint32_t FAutre = 0;
  uint32_t FContact = 0;
  uint32_t FContactProfesseur = 0;
  uint32_t FContactAutre = 0;
  uint32_t FMemoire = 0;
  uint32_t FNe = 0;
  uint32_t FNational = 0;
  uint32_t FMiroir = 0;
  uint32_t FProfesseur = 0;
  uint32_t FResponsableGEP = 0;
};

TEST_F(SuppressionPays, EveryRowNamingTheCountryLosesItThenTheCountryGoes) {
  // Taken by value, so the three fields can be compared as ordinary strings with what the
  // constructor passed to Creer.
  const TypePays cree = T<TXiPays>().Donnees(FPays1);
  EXPECT_EQ((std::vector<std::string>{cree.Nom, cree.Nationalite, cree.Code}),
            (std::vector<std::string>{"Belgique", "belge", "131"}));
  // Proves that the teacher reaches the country through the contact before the deletion. Otherwise
  // the 0 expected afterwards could come from a link that never worked.
  ASSERT_EQ(Instantane()["professeur"], FPays1);
  FPays->Supprimer(FPays1);
  // The two entries that named FAutre keep it, and the others fall to 0. For the pupil born in
  // FPays1 with the other nationality, the pair goes from (FPays1, FAutre) to (0, FAutre).
  EXPECT_EQ(Instantane(), (TInstantane{{"contact", 0},
                                       {"autre contact", FAutre},
                                       {"mémoire", 0},
                                       {"élève né", 0},
                                       {"élève né nationalité", FAutre},
                                       {"élève nationalité", 0},
                                       {"miroir né", 0},
                                       {"miroir nationalité", 0},
                                       {"professeur", 0},
                                       {"responsable GEP", 0},
                                       {"pays", 0}}));
  // A second deletion of the same number is an error, not a silent success, and number 0 is
  // refused with the same message.
  EXPECT_EQ(Message([&] { FPays->Supprimer(FPays1); }), "Article inexistant");
  EXPECT_EQ(Message([&] { FPays->Supprimer(0); }), "Article inexistant");
}

TEST_F(SuppressionPays, ALastStepThatFailsLeavesEveryRowAsItWas) {
  // Must be taken before the list is emptied and the deletion attempted, since it is the state
  // that the failed call has to give back.
  const TInstantane avant = Instantane();
  // Without the national guardians' service their rows cannot be cleared, after all the others.
  FListe.Vider();
  FPays = Service<TServicePays>();
  // These owners can do their part, so the deletion has real changes to undo when it stops.
  // TServiceCoordonneesMemoire is not requested again either, and the next check accepts any
  // message without fixing its wording.
  Service<TServiceCoordonnees>();
  Service<TServiceEleve>();
  Service<TServiceEleveGEPDirect>();
  Service<TServiceProfesseur>();
  EXPECT_NE(Message([&] { FPays->Supprimer(FPays1); }), "");
  // Equality with the earlier snapshot means that contacts, pupils and mirror again show FPays1
  // where they had it, and that the country row still exists.
  EXPECT_EQ(Instantane(), avant);
}

TEST_F(SuppressionPays, TheSettersWriteTheirFieldOnly) {
  FPays->ModifierNom(FPays1, "Belgie");
  FPays->ModifierNationalite(FPays1, "");
  FPays->ModifierCode(FPays1, "999");
  const TypePays pays = T<TXiPays>().Donnees(FPays1);
  // The fields are read together after the three calls, so a setter that overwrote a neighbour
  // would show. For example, Nom must still be "Belgie" after ModifierCode has run last.
  EXPECT_EQ((std::vector<std::string>{pays.Nom, pays.Nationalite, pays.Code}),
            (std::vector<std::string>{"Belgie", "", "999"}));
  EXPECT_EQ(T<TXiPays>().Donnees(FAutre).Nom, "Suisse");
}

TEST_F(PaysProfessionsOrientations, AProfessionGoesWithItsSituationLinksAndLeavesItsGuardians) {
  uint32_t profession = 0;
  FProfessions->Creer("Boulanger", "21", profession);
  uint32_t autre = 0;
  FProfessions->Creer("Notaire", "31", autre);
  const TypeProfession cree = T<TXiProfession>().Donnees(profession);
  EXPECT_EQ((std::vector<std::string>{cree.LibelleLong, cree.LibelleCourt, cree.CodeSconet}),
            (std::vector<std::string>{"Boulanger", "", "21"}));
  TypeSituation situation = T<TXiSituation>().NouvelArticle();
  situation.LibelleLong = "Occupé";
  const uint32_t occupe = Ligne<TXiSituation>(situation);
  // Both links share one situation and differ by profession only. The deletion must therefore
  // choose links by profession: choosing by situation would remove lienAutre too.
  const uint32_t lien = Ligne<TXiRelationProfessionSituation>({0, profession, occupe});
  const uint32_t lienAutre = Ligne<TXiRelationProfessionSituation>({0, autre, occupe});
  TypeResponsable responsable = T<TXiResponsable>().NouvelArticle();
  responsable.Nom = "Martin";
  responsable.NumeroProfession = profession;
  const uint32_t parent = Ligne<TXiResponsable>(responsable);
  // The article is reused for a guardian who keeps the other profession. Ligne resets the number
  // of its copy, so this adds a second row.
  responsable.Nom = "Durand";
  responsable.NumeroProfession = autre;
  const uint32_t parentAutre = Ligne<TXiResponsable>(responsable);
  TypeResponsableGEP national = T<TXiResponsableGEP>().NouvelArticle();
  national.NumeroProfession = profession;
  const uint32_t parentGEP = T<TXiResponsableGEP>().TCustomXi::Creer(&national);

  FProfessions->Supprimer(profession);
  // Links are followed by existence and guardians by field, because a link disappears with its
  // profession while a guardian's row stays and only loses the number. The rows tied to autre are
  // the controls and must keep their values.
  EXPECT_EQ(
      (TInstantane{{"lien", Vivant<TXiRelationProfessionSituation>(lien)},
                   {"autre lien", Vivant<TXiRelationProfessionSituation>(lienAutre)},
                   {"responsable", T<TXiResponsable>().Donnees(parent).NumeroProfession},
                   {"autre responsable", T<TXiResponsable>().Donnees(parentAutre).NumeroProfession},
                   {"responsable GEP", T<TXiResponsableGEP>().Donnees(parentGEP).NumeroProfession},
                   {"profession", Vivant<TXiProfession>(profession)}}),
      (TInstantane{{"lien", 0},
                   {"autre lien", lienAutre},
                   {"responsable", 0},
                   {"autre responsable", autre},
                   {"responsable GEP", 0},
                   {"profession", 0}}));
  EXPECT_EQ(Message([&] { FProfessions->Supprimer(profession); }), "Article inexistant");
}

// An orientation with a level link, an establishment link, a speciality and a pupil's wish.
class SuppressionOrientation : public PaysProfessionsOrientations {
 protected:
  // Ties one row of each dependent kind to FOrientation, and gives FAutre a single level link as a
  // control. The orientations, the level, the establishment and the pupil come before the rows
  // that store their numbers.
  SuppressionOrientation() {
    FOrientations->Creer("Seconde générale", CycleLong, FOrientation);
    FOrientations->Creer("CAP", CycleCourt, FAutre);
    TypeNiveau niveau = T<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "3e";
    const uint32_t troisieme = Ligne<TXiNiveau>(niveau);
    FLienNiveau = Ligne<TXiRelationOrientationNiveau>({0, troisieme, FOrientation, 0});
    // Same level as the first link but another orientation, so a deletion that selected links by
    // level would wrongly take this one as well.
    FLienNiveauAutre = Ligne<TXiRelationOrientationNiveau>({0, troisieme, FAutre, 0});
    TypeEtablissement etablissement = T<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = "Lycée Ampère";
    const uint32_t lycee = Ligne<TXiEtablissement>(etablissement);
    FLienEtablissement = Ligne<TXiRelationOrientationEtablissement>({0, FOrientation, lycee});
    TypeSpecialite specialite = T<TXiSpecialite>().NouvelArticle();
    specialite.Libelle = "SES";
    specialite.NumeroOrientation = FOrientation;
    FSpecialite = Ligne<TXiSpecialite>(specialite);
    TypeOrientationEleve voeu = T<TXiOrientationEleve>().NouvelArticle();
    voeu.NumeroEleve = FEssai.NouvelEleve("Martin");
    voeu.NumeroOrientation = FOrientation;
    FVoeu = Ligne<TXiOrientationEleve>(voeu);
  }
  // The wish is the one entry read through a field: its row must outlive the orientation and drop
  // to 0. The other entries report whether their row still exists.
  TInstantane Instantane() {
    return {{"lien niveau", Vivant<TXiRelationOrientationNiveau>(FLienNiveau)},
            {"autre lien niveau", Vivant<TXiRelationOrientationNiveau>(FLienNiveauAutre)},
            {"lien établissement", Vivant<TXiRelationOrientationEtablissement>(FLienEtablissement)},
            {"spécialité", Vivant<TXiSpecialite>(FSpecialite)},
            {"voeu", T<TXiOrientationEleve>().Donnees(FVoeu).NumeroOrientation},
            {"orientation", Vivant<TXiOrientation>(FOrientation)}};
  }

  uint32_t FOrientation = 0;
  uint32_t FAutre = 0;
  uint32_t FLienNiveau = 0;
  uint32_t FLienNiveauAutre = 0;
  uint32_t FLienEtablissement = 0;
  uint32_t FSpecialite = 0;
  uint32_t FVoeu = 0;
};

TEST_F(SuppressionOrientation, ItsLinksAndSpecialitiesGoAndTheWishesLoseIt) {
  // Checks the cycle given to Creer before the row is deleted and can no longer be read.
  EXPECT_EQ(T<TXiOrientation>().Donnees(FOrientation).Cycle, CycleLong);
  // Forcing or not makes no difference.
  FOrientations->Supprimer(FOrientation, true);
  EXPECT_EQ(Instantane(), (TInstantane{{"lien niveau", 0},
                                       {"autre lien niveau", FLienNiveauAutre},
                                       {"lien établissement", 0},
                                       {"spécialité", 0},
                                       {"voeu", 0},
                                       {"orientation", 0}}));
  // Once the orientation is gone, the call without forcing raises the missing-row error.
  EXPECT_EQ(Message([&] { FOrientations->Supprimer(FOrientation, false); }), "Article inexistant");
}

TEST_F(SuppressionOrientation, AStepThatFailsLeavesEveryRowAsItWas) {
  const TInstantane avant = Instantane();
  // The level links go, then the specialities cannot.
  FListe.Vider();
  FOrientations = Service<TServiceOrientation>();
  // Only the owner of the level links returns to the list beside the orientation service, so one
  // step succeeds before the deletion is stopped.
  Service<TServiceRelationOrientationNiveau>();
  EXPECT_NE(Message([&] { FOrientations->Supprimer(FOrientation, false); }), "");
  // The level link had already been removed when the failure came, so finding its number again
  // shows that the whole deletion was undone.
  EXPECT_EQ(Instantane(), avant);
}

TEST_F(SuppressionOrientation, AnArrayRaisesAtAMissingOneOnlyUnderCancel) {
  // The fixture creates just two orientations, so a number this far above the first one names no
  // row.
  const uint32_t manquante = FOrientation + 1000;
  // The missing number comes first, followed by one that could be deleted. Under
  // OOT_AnnulerSiErreur the call raises, and FAutre must still be there.
  EXPECT_EQ(Message([&] {
              FOrientations->SupprimerTableau({manquante, FAutre}, OOT_AnnulerSiErreur);
            }),
            "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_TRUE(T<TXiOrientation>().ArticleExiste(FAutre));
  // In this mode the error comes back in the result instead of being raised, and the numbers after
  // the missing one are still handled. Of three numbers, one fails and two are deleted, which
  // leaves the table empty.
  const TRef<IResultat> resultat =
      FOrientations->SupprimerTableau({manquante, FOrientation, FAutre}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(NombreLignes<TXiOrientation>(), 0u);
  // The array path also clears dependent rows: the wish loses its orientation as it does with a
  // single deletion.
  EXPECT_EQ(Instantane()["voeu"], 0u);
}

TEST_F(PaysProfessionsOrientations, APredefinedDisplayModelCanBeRewrittenButNeverGoes) {
  TypeModeleOrientation modele = T<TXiModeleOrientation>().NouvelArticle();
  // The origin is set directly in the table article because the service's Creer gives
  // OCMO_Utilisateur, as checked further down. This origin is what sets the row apart from one
  // that can be deleted.
  modele.OrigineCreation = OCMO_Pre_Standard;
  modele.Libelle = "Standard";
  const uint32_t standard = Ligne<TXiModeleOrientation>(modele);
  modele.Libelle = "Mon standard";
  // The article passed still carries the predefined origin, so the new label does not turn the
  // model into a user one, and the deletion that follows is refused.
  FModeles->Modifier(standard, modele);
  EXPECT_EQ(T<TXiModeleOrientation>().Donnees(standard).Libelle, "Mon standard");
  EXPECT_EQ(Message([&] { FModeles->Supprimer(standard); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(T<TXiModeleOrientation>().ArticleExiste(standard));
  uint32_t perso = 0;
  FModeles->Creer("Par option", perso);
  EXPECT_EQ(T<TXiModeleOrientation>().Donnees(perso).OrigineCreation, OCMO_Utilisateur);
  // The same call that refused the predefined model succeeds on this one, whose origin is
  // OCMO_Utilisateur.
  FModeles->Supprimer(perso);
  EXPECT_FALSE(T<TXiModeleOrientation>().ArticleExiste(perso));
}

TEST_F(PaysProfessionsOrientations, AHostStructureLeavesItsSanctionsWithoutOne) {
  uint32_t structure = 0;
  FStructures->Creer("Mairie", structure);
  uint32_t autre = 0;
  FStructures->Creer("Médiathèque", autre);
  TypeCoordonnees contact = T<TXiCoordonnees>().NouvelArticle();
  const uint32_t adresse = Ligne<TXiCoordonnees>(contact);
  FStructures->ModiferCoordonnees(structure, adresse);
  EXPECT_EQ(T<TXiStructureAccueil>().Donnees(structure).NumeroCoordonnees, adresse);
  // Zero is accepted here as "no contact" and detaches the address, whereas elsewhere in these
  // tests a deletion of number 0 is refused.
  FStructures->ModiferCoordonnees(structure, 0);
  EXPECT_EQ(T<TXiStructureAccueil>().Donnees(structure).NumeroCoordonnees, 0u);
  TypeSanction sanction = T<TXiSanction>().NouvelArticle();
  sanction.NumeroStructureAccueil = structure;
  // Two sanctions name the structure, so clearing only the first match would leave seconde
  // pointing to a deleted row. The third, on autre, must not move.
  const uint32_t premiere = Ligne<TXiSanction>(sanction);
  const uint32_t seconde = Ligne<TXiSanction>(sanction);
  sanction.NumeroStructureAccueil = autre;
  const uint32_t ailleurs = Ligne<TXiSanction>(sanction);

  FStructures->Supprimer(structure);
  EXPECT_EQ((std::vector<uint32_t>{T<TXiSanction>().Donnees(premiere).NumeroStructureAccueil,
                                   T<TXiSanction>().Donnees(seconde).NumeroStructureAccueil,
                                   T<TXiSanction>().Donnees(ailleurs).NumeroStructureAccueil,
                                   Vivant<TXiStructureAccueil>(structure)}),
            (std::vector<uint32_t>{0, 0, autre, 0}));
  // After the deletion a setter fails as well: it does not recreate the row or ignore the call.
  EXPECT_EQ(Message([&] { FStructures->ModiferNom(structure, "X"); }), "Article inexistant");
}

TEST_F(PaysProfessionsOrientations, AnActivitySectorIsTakenOffItsSpecialitiesThenGoes) {
  // Requested here because the shared constructor does not do it. The service that owns the
  // specialities is already in the list.
  const TRef<TServiceSecteurDActivite> secteurs = Service<TServiceSecteurDActivite>();
  uint32_t tertiaire = 0;
  secteurs->Creer("Tertiaire", tertiaire);
  uint32_t agricole = 0;
  secteurs->Creer("Agricole", agricole);
  TypeSpecialite specialite = T<TXiSpecialite>().NouvelArticle();
  specialite.NumeroSecteurDActivite = tertiaire;
  specialite.Libelle = "Commerce";
  const uint32_t commerce = Ligne<TXiSpecialite>(specialite);
  specialite.Libelle = "Gestion";
  const uint32_t gestion = Ligne<TXiSpecialite>(specialite);
  specialite.Libelle = "Viticulture";
  // Only the third speciality gets the other sector; the first two were inserted while the article
  // still named tertiaire.
  specialite.NumeroSecteurDActivite = agricole;
  const uint32_t vigne = Ligne<TXiSpecialite>(specialite);

  secteurs->Supprimer(tertiaire);
  EXPECT_EQ((std::vector<uint32_t>{T<TXiSpecialite>().Donnees(commerce).NumeroSecteurDActivite,
                                   T<TXiSpecialite>().Donnees(gestion).NumeroSecteurDActivite,
                                   T<TXiSpecialite>().Donnees(vigne).NumeroSecteurDActivite,
                                   Vivant<TXiSecteurDActivite>(tertiaire)}),
            (std::vector<uint32_t>{0, 0, agricole, 0}));
  // Clearing the sector must leave the rest of the speciality as it was, so its label is read
  // again.
  EXPECT_EQ(T<TXiSpecialite>().Donnees(gestion).Libelle, "Gestion");
  EXPECT_EQ(Message([&] { secteurs->Supprimer(0); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane
