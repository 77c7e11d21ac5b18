// The school-life events of the followed pupil: which kinds the school publishes to the space,
// the period's bounds, the events still waiting for a motive, and each event's link to its tab.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"

namespace calvane {
namespace {

// A year from Monday 1 September 2025, twenty half-hour places a day from 8:00; place 20 * D + P
// is place P of day D.
class EvenementsVieScolaireWebTest : public ::testing::Test {
 protected:
  // Builds the state that the tests start from: the day grid and its hours, the school year, one
  // pupil, two absence motives, two late-arrival motives and an empty root element. gtest
  // constructs a new fixture for each test, so rows created by one test do not reach the next.
  EvenementsVieScolaireWebTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    TypeGrilleParDefaut defaut;
    // With one place per sequence, a place and a sequence are the same slot, so the place numbers
    // used below can be read directly as half-hours.
    defaut.SequencesParJour = 20;
    defaut.PlacesParSequence = 1;
    grille.InitialiserDepuis(defaut);
    auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
    // Each place gets two rows, one for its start and one for its end. The last place, 19, runs
    // from 17:30 to 18:00.
    for (uint32_t place = 0; place < 20; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        // Times are fractions of a day. Place 2 starts at (480 + 60) / 1440 = 0.375, which is
        // 9:00, and ends at 570 / 1440, which is 9:30. The divisor is a floating-point literal, so
        // the integer minutes are not truncated to 0.
        libelle.Horaire =
            (8 * 60 + place * 30 + (position == TypePositionPlage::H_Fin ? 30 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FEleve = FPersonnes.Eleve("ARNAUD");
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    // The same struct serves for both motives. The origin is set after the first row is created,
    // otherwise "Malade" would also be stored as the motive not yet known.
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    FMalade = motifs.Creer(motif);
    motif.Libelle = "Inconnu";
    motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    FInconnu = motifs.Creer(motif);
    auto& motifsRetard = TableDeBase<TXiMotifRetard>(*FBase);
    TypeMotifRetard transport = motifsRetard.NouvelArticle();
    transport.Libelle = "Transport";
    FTransport = motifsRetard.Creer(transport);
    FRetardInconnu = MotifRetardInconnuWebEssai(*FBase);
    // FRacine is the element the events are appended to. It is also made the document's element,
    // so that Texte() prints what the tests inspect.
    FRacine = FDocument.Noeud().CreerElement("VieScolaire");
    FDocument.SetElementDocument(FRacine);
  }

  // Switches on one publication option by storing a "true" boolean variable under the absences
  // tab's category. The two category levels are looked up first and created only when missing, so
  // several calls in one test share the same parents.
  void Option(const std::string& ANom) {
    auto& parametres = TableDeBase<TXiPublicationSurInternet>(*FBase);
    auto categorie = [&](uint32_t APere, const std::string& ANomNoeud, uint32_t AIndice) {
      // An ident of 0 means that no such category exists yet, and the lambda goes on to create it.
      if (const uint32_t ident = parametres.IdentCategorie(APere, ANomNoeud, AIndice)) return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomNoeud;
      noeud.Indice = AIndice;
      // Creer gives a row number, while IdentPere needs an ident, so the new row is read back to
      // get it.
      return parametres.Donnees(parametres.Creer(noeud)).Ident;
    };
    TypePublicationSurInternet variable;
    // The inner call runs first: it finds or creates "Onglets" at the top level (parent 0), whose
    // ident becomes the parent of the "Onglet" node indexed by the absences tab.
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet",
                                   static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Absences));
    variable.Nom = ANom;
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    variable.Valeur = "true";
    parametres.Creer(variable);
  }
  // Both places are included, so 22 and 23 mean Tuesday 2 September from 9:00 to 10:00 (22 = 20 *
  // 1 + 2). The result is the row number, which is not the ident written in the XML.
  uint32_t Absence(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif, bool AReglee = false,
                   uint32_t AMotifParent = 0) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FEleve;
    absence.PlaceDebut = APlaceDebut;
    absence.PlaceFin = APlaceFin;
    absence.NumeroMotif = AMotif;
    // No motive from the parents is the motive not yet known.
    absence.NumeroMotifParent = AMotifParent != 0 ? AMotifParent : FInconnu;
    absence.Reglee = AReglee;
    return absences.Creer(absence);
  }
  // A late arrival sits on a single place. The parents' motive is left as the one not yet known,
  // so only AMotif and ARegle vary between the tests.
  uint32_t Retard(uint32_t APlace, uint32_t AMotif, bool ARegle = false) {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = FEleve;
    retard.Place = APlace;
    retard.NumeroMotif = AMotif;
    retard.Regle = ARegle;
    retard.NumeroMotifParent = FRetardInconnu;
    retard.Duree = 10;
    return retards.Creer(retard);
  }
  // Creates a nature of its own for the punishment on each call, then the punishment itself,
  // already marked for publication. The nature has to exist first because the punishment stores
  // its number.
  uint32_t Punition(TypeGenrePunition AGenre, TDateTime ADate) {
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = AGenre == GP_ExclusionCours ? "Exclusion de cours" : "Retenue";
    // An exclusion from a lesson is marked by its origin as well as by its kind. Other kinds keep
    // the origin that NouvelArticle gave them.
    if (AGenre == GP_ExclusionCours) nature.OrigineCreation = OCNP_Pre_ExclusionCours;
    nature.GenrePunition = AGenre;
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = natures.Creer(nature);
    punition.DateDemande = ADate;
    punition.PublicationWeb = true;
    return punitions.Creer(punition);
  }
  // Records a published observation for the pupil at the given moment. No author is set here; the
  // test that needs one reads the row back and adds it.
  uint32_t Observation(TDateTime ADate) {
    auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    TypeObservationIndividuEleve observation = observations.NouvelArticle();
    auto& sortes = TableDeBase<TXiObservation>(*FBase);
    // One kind of observation for all.
    if (FSorteObservation == 0) {
      // The number is kept in FSorteObservation, where 0 means not created yet, so later calls in
      // the same test reuse this row.
      TypeObservation sorte = sortes.NouvelArticle();
      sorte.Libelle = "Encouragement";
      FSorteObservation = sortes.Creer(sorte);
    }
    observation.NumeroObservation = FSorteObservation;
    observation.NumeroEleve = FEleve;
    observation.DTObservation = ADate;
    observation.Commentaire = "Très bon travail";
    observation.PublicationWeb = true;
    return observations.Creer(observation);
  }

  // The events of the first two weeks of September, as the space's call asks them.
  void Ecrire(TypeGenreEspace AEspace, bool ASeulementAJustifier = false,
              TDateTime ADebut = EncoderDate(2025, 9, 1),
              TDateTime AFin = EncoderDate(2025, 9, 12)) {
    // The space is given to the session's constructor, so each call builds a new session. This
    // lets one test write for the parents and then for the pupil.
    FSession = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                                TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                TRef<ICryptageXml>(), nullptr, FHorloge);
    TParametresHttpConsultation appel(*FSession, "PageAccueil", boost::json::object{}, nullptr,
                                      FReponse, nullptr, nullptr, FHorloge);
    // Names the pupil whose events are asked for. It must be set before the call below, which
    // receives the pupil only through this object.
    appel.NumeroMembre = FEleve;
    // The events are added under FRacine and nothing already there is removed, so a test that
    // writes twice needs a new root in between.
    FUtilitaires->VieScolaire().AjouterEvenementsVieScolaire(appel, FRacine, ASeulementAJustifier,
                                                             ADebut, AFin);
  }
  // The "G" of each event element, in order.
  std::vector<std::string> Genres() const {
    // The root also holds the "Autorisations" element, so children are filtered by name. Kinds
    // stay as text, which is why the expected values are strings such as "13".
    std::vector<std::string> genres;
    for (const TNoeudXml& fils : FRacine.Fils())
      if (fils.Nom() == "Absence") genres.push_back(fils.Attribut("G"));
    return genres;
  }
  // "name=value" of each child of "Autorisations".
  std::vector<std::string> Autorisations() const {
    // Order is kept as written, so comparing the whole list checks the order of the authorisations
    // as well as their values.
    std::vector<std::string> valeurs;
    for (const TNoeudXml& fils : FRacine.Fils())
      if (fils.Nom() == "Autorisations")
        for (const TNoeudXml& valeur : fils.Fils())
          valeurs.push_back(valeur.Nom() + "=" + valeur.Texte());
    return valeurs;
  }
  std::string Texte() const { return FDocument.EnTexte(); }
  // Starts again from an empty result. Both steps matter: the reading helpers look at FRacine,
  // while Texte() prints the document's own element.
  void NouvelleRacine() {
    FRacine = FDocument.Noeud().CreerElement("VieScolaire");
    FDocument.SetElementDocument(FRacine);
  }
  // A child element as "name", then ":G" when it carries a kind, then its own child elements
  // in brackets.
  static std::string Forme(const TNoeudXml& ANoeud) {
    // Forme and Enfants call each other down the tree. An element "Programmation" with G = 52 and
    // three leaf children becomes "Programmation:52(Date,PlaceExecution,Duree)".
    std::string forme = ANoeud.Nom();
    if (ANoeud.AttributPresent("G")) forme += ":" + ANoeud.Attribut("G");
    const std::vector<std::string> fils = Enfants(ANoeud);
    // The first child opens the bracket and the following ones add a comma. The bracket is closed
    // below only if there was a child, so a leaf stays a bare name.
    for (size_t i = 0; i < fils.size(); ++i) forme += (i == 0 ? "(" : ",") + fils[i];
    if (!fils.empty()) forme += ")";
    return forme;
  }
  // Names starting with '#' are left out, as DOM gives such names to text nodes ("#text").
  // Otherwise each element holding a text would seem to have a child.
  static std::vector<std::string> Enfants(const TNoeudXml& ANoeud) {
    std::vector<std::string> enfants;
    for (const TNoeudXml& fils : ANoeud.Fils())
      if (!fils.Nom().starts_with('#')) enfants.push_back(Forme(fils));
    return enfants;
  }
  // The children of each event element, in order.
  std::vector<std::vector<std::string>> Evenements() const {
    // One inner list per event, so comparing with a list of one entry also checks that exactly one
    // event was written.
    std::vector<std::vector<std::string>> evenements;
    for (const TNoeudXml& fils : FRacine.Fils())
      if (fils.Nom() == "Absence") evenements.push_back(Enfants(fils));
    return evenements;
  }
  // Creates a contact row and returns its number, to be stored in a person's NumeroCoordonnees. An
  // address can be present without permission to use it, which the observation cases rely on.
  uint32_t Coordonnees(const std::string& AEmail, bool AEmailAutorise = true) {
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = AEmail;
    adresse.EmailAutorise = AEmailAutorise;
    return coordonnees.Creer(adresse);
  }
  uint32_t Professeur(const std::string& AEmail, bool AEmailAutorise = true) {
    // The counter is shared with Personnel() and increases before use, so names differ inside a
    // test: BERNARD1, then CLEMENT2.
    const uint32_t professeur =
        FPersonnes.Professeur("BERNARD" + std::to_string(++FPersonnesCreees));
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    // The row made by FPersonnes is read, completed and written back, which keeps the fields it
    // already filled.
    TypeProfesseur donnees = professeurs.Donnees(professeur);
    donnees.NumeroCoordonnees = Coordonnees(AEmail, AEmailAutorise);
    professeurs.Modifier(professeur, donnees);
    return professeur;
  }
  // A staff member, with a function when one is named.
  uint32_t Personnel(const std::string& AFonction, const std::string& AEmail = {},
                     bool AEmailAutorise = true) {
    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Nom = "CLEMENT" + std::to_string(++FPersonnesCreees);
    auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    // Each staff member gets a profile of their own, labelled with their unique name.
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = personnel.Nom;
    personnel.NumeroAutorisation = profils.Creer(profil);
    // The account of the base's people.
    for (const uint32_t compte : TableDeBase<TXiAuthentifiant>(*FBase)) {
      // Takes the first account found and stops. With no account in the table, both fields keep
      // the values from NouvelArticle.
      personnel.NumeroAuthentifiant = compte;
      personnel.NumeroAuthentifiantENT = compte;
      break;
    }
    // An empty name means no function at all. The sanction cases use this to get a "Decideur"
    // element without a "Fonction" child.
    if (!AFonction.empty()) {
      auto& fonctions = TableDeBase<TXiFonctionPersonnel>(*FBase);
      TypeFonctionPersonnel fonction = fonctions.NouvelArticle();
      fonction.Nom = AFonction;
      personnel.NumeroFonction = fonctions.Creer(fonction);
    }
    // A contact row is created even when the address is empty, so a person without mail is one
    // whose row has an empty Email, not one without a row.
    personnel.NumeroCoordonnees = Coordonnees(AEmail, AEmailAutorise);
    return personnels.Creer(personnel);
  }
  // The motive row shared by punishments and sanctions, which refer to it by number in
  // NumeroObjetDossier.
  uint32_t ObjetDossier() {
    auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Bavardages";
    return objets.Creer(objet);
  }
  uint32_t Matiere(const std::string& ALibelle) {
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    // The code is the first four bytes of the label: "Anglais" gives "Angl".
    matiere.Code = ALibelle.substr(0, 4);
    matiere.Libelle = ALibelle;
    return matieres.Creer(matiere);
  }

  // Members are built in the order they are declared and destroyed in reverse. The base comes
  // first because the objects below are given a reference to it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TPersonnesWebEssai FPersonnes{*FBase};
  TGestionnaireInvocateursMultiples FEvenements;
  // Takes the base, the XML data, the event manager and the clock, so it has to stay declared
  // after all four.
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,           FXmlDonnee, &FEvenements, TRef<IBlackListServeurHttp>(),
      [] { return 0; }, {},         FHorloge};
  // Declared after FDialogue, which it depends on. The "page" attribute is left unencrypted here,
  // and the test on links needs this because it parses that attribute as JSON.
  TRef<TListeUtilitaires> FUtilitaires =
      Creer<TListeUtilitaires>(*FBase, FXmlDonnee,
                               TDependancesListeUtilitaires{.Dialogue = FDialogue,
                                                            .GestionnaireEvenements = &FEvenements,
                                                            .ChiffrerAttributPage = false,
                                                            .ClePage = "0123456789ABCDEF",
                                                            .Horloge = FHorloge});
  // Empty until the first Ecrire(), which replaces it on each call.
  TRef<TParametresHttpSessionMrv> FSession;
  boost::json::object FReponse;
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  // FPersonnesCreees makes names unique, and FSorteObservation holds the shared kind of
  // observation, or 0 before the first one.
  uint32_t FPersonnesCreees = 0, FSorteObservation = 0;
  // Row numbers filled in by the constructor. FInconnu and FRetardInconnu belong to two different
  // motive tables and cannot be swapped.
  uint32_t FEleve = 0, FMalade = 0, FInconnu = 0, FTransport = 0, FRetardInconnu = 0;
};

// One publication case: the options switched on and the space asking, then the authorisations and
// event kinds expected from them, both in written order.
struct TCasPublication {
  std::vector<std::string> Options;
  TypeGenreEspace Espace;
  std::vector<std::string> Autorisations;
  std::vector<std::string> Genres;
};
// gtest finds this function through the type's namespace and uses it to describe the parameter in
// its messages; the fallback would be a dump of the object's bytes.
void PrintTo(const TCasPublication& ACas, std::ostream* AFlux) {
  *AFlux << testing::PrintToString(ACas.Options) << " espace " << static_cast<int>(ACas.Espace);
}

// Adds the case parameter to the common fixture, so these tests keep its helpers and still read
// their case with GetParam().
class PublicationVieScolaireWebTest : public EvenementsVieScolaireWebTest,
                                      public ::testing::WithParamInterface<TCasPublication> {};

// One event of each kind on Tuesday 2 September; the options and the space decide which are
// written, in a fixed order.
TEST_P(PublicationVieScolaireWebTest, ThePublishedKindsAndTheSpaceDecideWhatIsWritten) {
  const TCasPublication& c = GetParam();
  for (const std::string& option : c.Options) Option(option);
  // All five events are created in each case, whatever the options say. A kind absent from the
  // result was therefore held back by the options or the space, not by missing data.
  Absence(22, 23, FMalade);
  Retard(24, FTransport);
  Punition(GP_Retenues, EncoderDate(2025, 9, 2));
  Punition(GP_ExclusionCours, EncoderDate(2025, 9, 2));
  // Half a day is added to the date, so the observation is made at noon.
  Observation(EncoderDate(2025, 9, 2) + 0.5);
  Ecrire(c.Espace);
  EXPECT_EQ(Autorisations(), c.Autorisations) << Texte();
  EXPECT_EQ(Genres(), c.Genres) << Texte();
}

// "AbsenceInternat" and "Observation" are expected in every case, even as false, whereas the other
// names appear only when their kind is published. "SaisieMotifAbsence" is true only with both its
// option and the parents' space. Ordinary punishments and lesson exclusions both have kind "41",
// so two entries mean that both were written.
INSTANTIATE_TEST_SUITE_P(
    Options, PublicationVieScolaireWebTest,
    ::testing::Values(
        TCasPublication{{}, Espace_Parent, {"AbsenceInternat=false", "Observation=false"}, {}},
        TCasPublication{{"PublierAbsences", "AutoriserSaisieParentAbsence"},
                        Espace_Parent,
                        {"Absence=true", "SaisieMotifAbsence=true", "AbsenceInternat=false",
                         "Observation=false"},
                        {"13"}},
        // Only parents give a motive.
        TCasPublication{{"PublierAbsences", "AutoriserSaisieParentAbsence"},
                        Espace_Eleve,
                        {"Absence=true", "SaisieMotifAbsence=false", "AbsenceInternat=false",
                         "Observation=false"},
                        {"13"}},
        TCasPublication{{"PublierRetards"},
                        Espace_Parent,
                        {"Retard=true", "SaisieMotifRetard=false", "AbsenceInternat=false",
                         "Observation=false"},
                        {"14"}},
        // The exclusion from a lesson has an option of its own and comes after the others.
        TCasPublication{
            {"PublierExclusions", "PublierPunitions"},
            Espace_Eleve,
            {"Punition=true", "Exclusion=true", "AbsenceInternat=false", "Observation=false"},
            {"41", "41"}},
        TCasPublication{{"PublierExclusions"},
                        Espace_Eleve,
                        {"Exclusion=true", "AbsenceInternat=false", "Observation=false"},
                        {"41"}},
        // Observations are the parents' only.
        TCasPublication{{"PublierObservations"},
                        Espace_Eleve,
                        {"AbsenceInternat=false", "Observation=false"},
                        {}},
        TCasPublication{{"PublierObservations", "PublierAbsences"},
                        Espace_Parent,
                        {"Absence=true", "SaisieMotifAbsence=false", "AbsenceInternat=false",
                         "Observation=true"},
                        {"13", "46"}}));

TEST_F(EvenementsVieScolaireWebTest, ThePeriodRunsToTheEndOfItsLastDay) {
  Option("PublierAbsences");
  Absence(0, 1, FMalade);    // Monday 1 September 8:00, the first day.
  Absence(38, 39, FMalade);  // Tuesday 2 September 17:00, the last day's end.
  Absence(40, 41, FMalade);  // Wednesday 3 September, after the period.
  // The end is given as a date, which is midnight at the start of 2 September. The absence at
  // 17:00 that day (place 38 = 20 * 1 + 18) must still be counted, and the one on the 3rd must
  // not.
  Ecrire(Espace_Eleve, false, EncoderDate(2025, 9, 1), EncoderDate(2025, 9, 2));
  EXPECT_EQ(Genres(), (std::vector<std::string>{"13", "13"})) << Texte();
  // A fresh root, otherwise the two events written above would be counted again.
  FRacine = FDocument.Noeud().CreerElement("VieScolaire");
  FDocument.SetElementDocument(FRacine);
  // With the same day as start and end, the period still covers that whole day: Monday's absence
  // drops out and Tuesday's stays.
  Ecrire(Espace_Eleve, false, EncoderDate(2025, 9, 2), EncoderDate(2025, 9, 2));
  EXPECT_EQ(Genres(), (std::vector<std::string>{"13"})) << Texte();
}

// Waiting for a justification: unsettled, the motive still the one not yet known.
TEST_F(EvenementsVieScolaireWebTest, OnlyTheEventsStillWaitingForAMotiveAreToJustify) {
  Option("PublierAbsences");
  Option("PublierRetards");
  // Three absences, then three late arrivals. In each group the first meets both conditions, the
  // second is settled and the third has a known motive, so one event of each group should remain.
  const uint32_t aJustifier = Absence(22, 23, FInconnu);
  Absence(24, 25, FInconnu, true);
  Absence(26, 27, FMalade);
  const uint32_t retardAJustifier = Retard(28, FRetardInconnu);
  Retard(29, FRetardInconnu, true);
  Retard(30, FTransport);
  Ecrire(Espace_Parent, true);
  std::vector<std::string> idents;
  // Joins kind and ident, since an absence and a late arrival come from different tables and an
  // ident alone would not tell which one was written.
  for (const TNoeudXml& fils : FRacine.Fils())
    if (fils.Nom() == "Absence") idents.push_back(fils.Attribut("G") + ":" + fils.Attribut("N"));
  // The "N" attribute holds the ident, while Absence() and Retard() return row numbers, hence the
  // conversion through each table.
  EXPECT_EQ(
      idents,
      (std::vector<std::string>{
          "13:" + std::to_string(TableDeBase<TXiAbsenceEleve>(*FBase).IdentDeNumero(aJustifier)),
          "14:" + std::to_string(TableDeBase<TXiRetard>(*FBase).IdentDeNumero(retardAJustifier))}))
      << Texte();
  // Without the mode, all six.
  FRacine = FDocument.Noeud().CreerElement("VieScolaire");
  FDocument.SetElementDocument(FRacine);
  // The same data without the filter, which shows that the four missing events were left out by
  // the mode and not by the options or the period.
  Ecrire(Espace_Parent, false);
  EXPECT_EQ(Genres().size(), 6u) << Texte();
}

// The parents' motive waits for the school, or was turned down.
TEST_F(EvenementsVieScolaireWebTest, ParentsSeeWhatBecameOfTheirMotive) {
  Option("PublierAbsences");
  // Not settled, with the school's motive still unknown and "Malade" given by the parents: this is
  // the case that waits for the school's answer.
  Absence(22, 23, FInconnu, false, FMalade);
  // The motive is built by a lambda called on the spot, so the temporary struct does not stay in
  // the test's scope.
  const uint32_t autre = TableDeBase<TXiMotifAbsenceEleve>(*FBase).Creer([] {
    TypeMotifAbsenceEleve motif;
    motif.Libelle = "Convenance";
    return motif;
  }());
  // Settled by the school with "Convenance" where the parents had said "Malade". The two motives
  // must differ for the parents' one to count as turned down.
  Absence(26, 27, autre, true, FMalade);
  Ecrire(Espace_Parent);
  std::vector<std::string> messages;
  for (const TNoeudXml& fils : FRacine.Fils())
    if (fils.Nom() == "Absence")
      for (const TNoeudXml& valeur : fils.Fils())
        if (valeur.Nom() == "Message") messages.push_back(valeur.Texte());
  // The messages follow the order of the absences: place 22 is waiting, place 26 was refused.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "En attente d'acceptation par la vie scolaire",
                "La raison donnée par les parents n'a pas été retenue par la vie scolaire"}))
      << Texte();
  // The count of half-days, in hundredths, is written only once worked out.
  EXPECT_EQ(Texte().find("NbrJours"), std::string::npos) << Texte();
  // The pupil's own space shows neither.
  FRacine = FDocument.Noeud().CreerElement("VieScolaire");
  FDocument.SetElementDocument(FRacine);
  // Same absences, another space: the message depends on who is reading and not only on the state
  // of the absence.
  Ecrire(Espace_Eleve);
  EXPECT_EQ(Texte().find("Message"), std::string::npos) << Texte();
}

TEST_F(EvenementsVieScolaireWebTest, AnAbsenceCountsItsHalfDaysFromHundredths) {
  Option("PublierAbsences");
  const uint32_t absence = Absence(22, 23, FMalade);
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  TypeAbsenceEleve donnees = absences.Donnees(absence);
  // The count is stored in hundredths of a half-day, so 150 is written as 1.5.
  donnees.DemiJourneesBulletin = 150;
  absences.Modifier(absence, donnees);
  Ecrire(Espace_Eleve);
  // The search starts with ">" so that the whole value has to match: 11.5 would not pass. It also
  // leaves the opening tag's attributes out of the comparison.
  EXPECT_NE(Texte().find(">1.5</NbrJours>"), std::string::npos) << Texte();
}

TEST_F(EvenementsVieScolaireWebTest, EveryEventLinksToThePupilsSchoolLifeTabOnItsKind) {
  Option("PublierAbsences");
  Option("PublierExclusions");
  Absence(22, 23, FMalade);
  Punition(GP_ExclusionCours, EncoderDate(2025, 9, 2));
  Ecrire(Espace_Eleve);
  std::vector<int64_t> genres;
  for (const TNoeudXml& fils : FRacine.Fils()) {
    if (fils.Nom() != "Absence") continue;
    // An assertion that ends the test, because the next line parses the attribute and would throw
    // on an empty text.
    ASSERT_TRUE(fils.AttributPresent("page")) << Texte();
    const boost::json::object page = boost::json::parse(fils.Attribut("page")).as_object();
    EXPECT_EQ(page.at("Onglet"), 19);
    EXPECT_EQ(page.at("Affichage"), 1);
    // Only the presence of the member is checked here, not its value.
    EXPECT_TRUE(page.contains("Membre"));
    // as_int64 throws if the value is not an integer, so a kind written as text would fail the
    // test too.
    genres.push_back(page.at("Absence").as_int64());
  }
  // The link has its own kind for a lesson exclusion: 15 here, although the event element itself
  // carries "41" in the publication cases. For an absence both are 13.
  EXPECT_EQ(genres, (std::vector<int64_t>{13, 15}));
}

// An absence tells the lesson time it makes the pupil miss; its half-days only once counted.
TEST_F(EvenementsVieScolaireWebTest, AbsenceChildrenFollowWhatIsKnown) {
  // DemiJournees is in hundredths, with -1 standing for a count not worked out yet.
  struct TCas {
    const char* Nom;
    int32_t DemiJournees;
    bool MotifConnu;
    std::vector<std::string> Enfants;
  };
  // 0 and -1 are different: a count of 0 is known and "NbrJours" is written, while -1 leaves the
  // element out. An unknown motive removes "Motif" but changes nothing else in the list.
  const std::vector<TCas> cas = {
      {"half-days not counted",
       -1,
       true,
       {"DateDebut", "DateFin", "ouverte", "Reglee", "justifie", "justification", "NbrHeures",
        "Motif"}},
      {"half-days counted",
       150,
       true,
       {"DateDebut", "DateFin", "ouverte", "Reglee", "justifie", "justification", "NbrHeures",
        "NbrJours", "Motif"}},
      {"motive not yet known",
       0,
       false,
       {"DateDebut", "DateFin", "ouverte", "Reglee", "justifie", "justification", "NbrHeures",
        "NbrJours"}},
  };
  Option("PublierAbsences");
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> anciennes;
    // The numbers are copied before anything is deleted, so the table is not modified while it is
    // being walked through.
    for (const uint32_t ancienne : absences) anciennes.push_back(ancienne);
    for (const uint32_t ancienne : anciennes) absences.Supprimer(ancienne);
    const uint32_t absence = Absence(22, 23, c.MotifConnu ? FMalade : FInconnu);
    TypeAbsenceEleve donnees = absences.Donnees(absence);
    donnees.DemiJourneesBulletin = c.DemiJournees;
    absences.Modifier(absence, donnees);
    NouvelleRacine();
    Ecrire(Espace_Eleve);
    // Expecting a single event also confirms that the absence of the previous case was deleted.
    EXPECT_EQ(Evenements(), (std::vector<std::vector<std::string>>{c.Enfants})) << Texte();
  }
}

// An absence runs from the start of its first place to the end of its last one, so that one
// place never shows as ending when it starts.
TEST_F(EvenementsVieScolaireWebTest, AnAbsenceEndsWhenItsLastPlaceEnds) {
  // Places are numbered from the start of the year, and the expected times are full dates with
  // their time of day.
  struct TCas {
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TDateTime Debut;
    TDateTime Fin;
  };
  // Tuesday at midnight. Hours are added as parts of a day, so 8.5 / 24 is 8:30.
  const TDateTime mardi = EncoderDate(2025, 9, 2);
  const std::vector<TCas> cas = {
      {20, 20, mardi + 8.0 / 24, mardi + 8.5 / 24},    // one place from 8:00
      {22, 23, mardi + 9.0 / 24, mardi + 10.0 / 24},   // two places from 9:00
      {38, 39, mardi + 17.0 / 24, mardi + 18.0 / 24},  // to the end of the day's last place
  };
  Option("PublierAbsences");
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.PlaceDebut);
    std::vector<uint32_t> anciennes;
    for (const uint32_t ancienne : absences) anciennes.push_back(ancienne);
    // Without this, the earlier absences would be written again and the search below could pick
    // one of them.
    for (const uint32_t ancienne : anciennes) absences.Supprimer(ancienne);
    Absence(c.PlaceDebut, c.PlaceFin, FMalade);
    NouvelleRacine();
    Ecrire(Espace_Eleve);
    // The expected dates are written in a document apart with the same CreerDateTime, so the
    // comparison is about the moment and does not depend on how dates are spelled in the XML.
    TDocumentXml attendu;
    const TNoeudXml racine = attendu.Noeud().CreerElement("A");
    TXmlNoeudsReponse::CreerDateTime(racine, "DateDebut", c.Debut);
    TXmlNoeudsReponse::CreerDateTime(racine, "DateFin", c.Fin);
    TNoeudXml absence;
    for (const TNoeudXml& fils : FRacine.Fils())
      if (fils.Nom() == "Absence") absence = fils;
    // The node stays empty if no event was written; stopping here avoids reading children from it.
    ASSERT_TRUE(absence) << Texte();
    for (const char* nom : {"DateDebut", "DateFin"})
      EXPECT_EQ(TXmlNoeudsReponse::Fils(absence, nom).Texte(),
                TXmlNoeudsReponse::Fils(racine, nom).Texte())
          << nom << " " << Texte();
  }
}

// What a punishment holds follows its nature (extra homework has no length, nor place or length
// in its sessions), who asked for it and how its sessions stand.
TEST_F(EvenementsVieScolaireWebTest, PunishmentChildrenFollowItsNatureAuthorAndSessions) {
  // An undated session is a stored session whose date is 0, and a postponed one keeps its own date
  // and also refers to a postponement row.
  enum TypeSeance { SansSeance, Datee, NonDatee, Reportee };
  enum TypeDemandeur { Personne, UnProfesseur, UnPersonnel };
  struct TCas {
    const char* Nom;
    TypeGenrePunition Genre;
    bool Programmable;
    TypeDemandeur Demandeur;
    bool AvecMatiereEtMotif;
    TypeSeance Seance;
    std::vector<std::string> Enfants;
  };
  // In the expected lists, "Matiere", "Motif" and "Demandeur" appear only when filled in.
  // "Programmation" needs both a dated session and a nature that can be scheduled, and its kind
  // goes from 52 to 53 once postponed. Extra homework loses "Duree" at both levels.
  const std::vector<TCas> cas = {
      {"detention asked by a teacher, one dated session",
       GP_Retenues,
       true,
       UnProfesseur,
       true,
       Datee,
       {"DateDemande", "PlaceDemande", "EstUneExclusion", "HorsCours", "Circonstances",
        "TravailAFaire", "Nature:1", "Matiere", "Motif", "Demandeur:3", "Duree", "estProgrammable",
        "Programmation:52(Date,PlaceExecution,Duree)"}},
      {"extra homework asked by a staff member",
       GP_Devoir,
       true,
       UnPersonnel,
       false,
       Datee,
       {"DateDemande", "PlaceDemande", "EstUneExclusion", "HorsCours", "Circonstances",
        "TravailAFaire", "Nature:3", "Demandeur:2(Fonction)", "estProgrammable",
        "Programmation:52(Date)"}},
      // The postponement's date and place, the session's length.
      {"postponed session",
       GP_Retenues,
       true,
       Personne,
       false,
       Reportee,
       {"DateDemande", "PlaceDemande", "EstUneExclusion", "HorsCours", "Circonstances",
        "TravailAFaire", "Nature:1", "Duree", "estProgrammable",
        "Programmation:53(Date,PlaceExecution,Duree)"}},
      {"session not dated yet",
       GP_Retenues,
       true,
       Personne,
       false,
       NonDatee,
       {"DateDemande", "PlaceDemande", "EstUneExclusion", "HorsCours", "Circonstances",
        "TravailAFaire", "Nature:1", "Duree", "estProgrammable"}},
      {"nature that is not scheduled",
       GP_Retenues,
       false,
       UnProfesseur,
       false,
       Datee,
       {"DateDemande", "PlaceDemande", "EstUneExclusion", "HorsCours", "Circonstances",
        "TravailAFaire", "Nature:1", "Demandeur:3", "Duree", "estProgrammable"}},
  };
  const uint32_t professeur = Professeur("bernard@college.fr");
  const uint32_t personnel = Personnel("CPE");
  const uint32_t matiere = Matiere("Anglais");
  const uint32_t motif = ObjetDossier();
  // Two dates a week apart, so the result shows which of them was written for a postponed session.
  const TDateTime dateSeance = EncoderDate(2025, 9, 10);
  const TDateTime dateReport = EncoderDate(2025, 9, 17);
  auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
  auto& punitions = TableDeBase<TXiPunition>(*FBase);
  auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
  auto& reports = TableDeBase<TXiReportPunition>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new nature for each case, because the kind and the possibility of scheduling belong to the
    // nature and not to the punishment.
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = c.Nom;
    nature.GenrePunition = c.Genre;
    nature.Programmable = c.Programmable;
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = natures.Creer(nature);
    punition.DateDemande = EncoderDate(2025, 9, 2);
    punition.PublicationWeb = true;
    punition.Circonstance = "En cours";
    punition.CommentaireDemande = "Copier le règlement";
    // Different from the 90 minutes of the session below, so the two lengths cannot be mistaken
    // for each other.
    punition.DureePunition = 60;
    if (c.Demandeur == UnProfesseur) punition.NumeroProfesseurDemandeur = professeur;
    if (c.Demandeur == UnPersonnel) punition.NumeroPersonnelDemandeur = personnel;
    if (c.AvecMatiereEtMotif) {
      punition.NumeroMatiere = matiere;
      punition.NumeroObjetDossier = motif;
    }
    const uint32_t numero = punitions.Creer(punition);
    if (c.Seance != SansSeance) {
      TypeProgrammationPunition seance;
      seance.NumeroPunition = numero;
      seance.DateExecution = c.Seance == NonDatee ? 0 : dateSeance;
      // Not the same as the postponement's place, 7, so that the check at the end can tell which
      // row the place came from.
      seance.PlaceExecution = 4;
      seance.DureeExecution = TypeDuree::Minutes(90);
      // The postponement is a row of its own and must be created before the session is stored,
      // since the session keeps its number.
      if (c.Seance == Reportee) {
        TypeReportPunition report;
        report.DateReport = dateReport;
        report.PlaceReport = 7;
        seance.NumeroReportPunition = reports.Creer(report);
      }
      seances.Creer(seance);
    }
    NouvelleRacine();
    // Called directly with the row number, so neither the options, the space nor the period play a
    // part. Punishments of earlier cases can stay in the table for the same reason.
    FUtilitaires->VieScolaire().AjouterPunition(FRacine, numero);
    // Ends the test on a mismatch, because the lines below rely on the event element being there.
    ASSERT_EQ(Evenements(), (std::vector<std::vector<std::string>>{c.Enfants})) << Texte();
    if (c.Seance == SansSeance || c.Seance == NonDatee || !c.Programmable) continue;
    // The session as the client reads it: the slot of the day and minutes.
    TNoeudXml programmation;
    // The event just written is the root's first child, and the session is looked for among its
    // children.
    for (const TNoeudXml& fils : FRacine.PremierFils().Fils())
      if (fils.Nom() == "Programmation") programmation = fils;
    TDocumentXml attendu;
    const TNoeudXml racine = attendu.Noeud().CreerElement("R");
    // For a postponed session the expected date is 17 September, not the 10th on which it was
    // first planned.
    TXmlNoeudsReponse::CreerDateTime(racine, "Date", c.Seance == Reportee ? dateReport : dateSeance,
                                     false);
    EXPECT_EQ(TXmlNoeudsReponse::Fils(programmation, "Date").Texte(),
              TXmlNoeudsReponse::Fils(racine, "Date").Texte());
    // A homework session holds nothing but its date, so there is no place or length to compare.
    if (c.Genre == GP_Devoir) continue;
    // The place is written one lower than it is stored: 4 gives "3", and the postponement's 7
    // gives "6".
    EXPECT_EQ(TXmlNoeudsReponse::Fils(programmation, "PlaceExecution").Texte(),
              c.Seance == Reportee ? "6" : "3");
    // The length comes from the session even when it was postponed, and not from the punishment's
    // 60 minutes.
    EXPECT_EQ(TXmlNoeudsReponse::Fils(programmation, "Duree").Texte(), "90");
  }
}

TEST_F(EvenementsVieScolaireWebTest, SanctionChildrenNameWhoDecidedAndWhoAsked) {
  struct TCas {
    const char* Nom;
    bool Decideur;
    bool FonctionDecideur;
    TypeGenreIndividuAuteur GenreDemandeur;
    std::vector<std::string> Enfants;
  };
  // A function shows only for a staff member who has one, and the administration gives no
  // "Demandeur" because there is no person to name. The other elements are the same in the three
  // cases.
  const std::vector<TCas> cas = {
      {"decided by a staff member, asked by a teacher",
       true,
       true,
       GIA_Professeur,
       {"DateDemande", "Nature:1", "EstUneExclusion", "Motif", "Circonstances",
        "Decideur:2(Fonction)", "DateDebut", "DateFin", "Demandeur:3", "Duree"}},
      {"asked by a staff member",
       true,
       false,
       GIA_Personnel,
       {"DateDemande", "Nature:1", "EstUneExclusion", "Motif", "Circonstances", "Decideur:2",
        "DateDebut", "DateFin", "Demandeur:2(Fonction)", "Duree"}},
      {"by the administration",
       false,
       false,
       GIA_Administratif,
       {"DateDemande", "Nature:1", "EstUneExclusion", "Motif", "Circonstances", "DateDebut",
        "DateFin", "Duree"}},
  };
  const uint32_t professeur = Professeur("");
  const uint32_t cpe = Personnel("CPE");
  // A staff member without a function, for the case where "Decideur" has no child.
  const uint32_t principal = Personnel("");
  const uint32_t motif = ObjetDossier();
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  TypeNatureSanction nature = natures.NouvelArticle();
  nature.Libelle = "Blâme";
  nature.GenreSanction = GS_Blame;
  const uint32_t blame = natures.Creer(nature);
  auto& sanctions = TableDeBase<TXiSanction>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeSanction sanction = sanctions.NouvelArticle();
    sanction.NumeroEleve = FEleve;
    sanction.NumeroNatureSanction = blame;
    sanction.DateDemande = EncoderDate(2025, 9, 3);
    sanction.PublicationWeb = true;
    // NumeroPersonnel is the person who decided. Without one it keeps its initial value and
    // "Decideur" is not written.
    if (c.Decideur) sanction.NumeroPersonnel = c.FonctionDecideur ? cpe : principal;
    sanction.GenreIndividu = c.GenreDemandeur;
    // The number is read according to GenreIndividu: it points to the teachers' table or to the
    // staff table, so both fields must be set together. It is 0 for the administration.
    sanction.NumeroIndividu = c.GenreDemandeur == GIA_Professeur  ? professeur
                              : c.GenreDemandeur == GIA_Personnel ? cpe
                                                                  : 0;
    // A sanction always has its motive.
    sanction.NumeroObjetDossier = motif;
    NouvelleRacine();
    FUtilitaires->VieScolaire().AjouterSanction(FRacine, sanctions.Creer(sanction));
    EXPECT_EQ(Evenements(), (std::vector<std::vector<std::string>>{c.Enfants})) << Texte();
  }
}

TEST_F(EvenementsVieScolaireWebTest, ASanctionTellsWhetherItsNatureExcludes) {
  struct TCas {
    TypeGenreSanction Genre;
    const char* Exclusion;
  };
  // The reprimand is the one kind here that does not exclude; a temporary, boarding or permanent
  // exclusion gives "true".
  const std::vector<TCas> cas = {{GS_Blame, "false"},
                                 {GS_ExclusionTemporaireClasse, "true"},
                                 {GS_ExclusionInternat, "true"},
                                 {GS_ExclusionDefinitive, "true"}};
  const uint32_t motif = ObjetDossier();
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  auto& sanctions = TableDeBase<TXiSanction>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    TypeNatureSanction nature = natures.NouvelArticle();
    // The kind's number goes into the label so that the natures have different names.
    nature.Libelle = "Nature " + std::to_string(static_cast<int>(c.Genre));
    nature.GenreSanction = c.Genre;
    TypeSanction sanction = sanctions.NouvelArticle();
    sanction.NumeroEleve = FEleve;
    sanction.NumeroNatureSanction = natures.Creer(nature);
    sanction.DateDemande = EncoderDate(2025, 9, 4);
    sanction.PublicationWeb = true;
    sanction.NumeroObjetDossier = motif;
    NouvelleRacine();
    FUtilitaires->VieScolaire().AjouterSanction(FRacine, sanctions.Creer(sanction));
    const TNoeudXml element = TXmlNoeudsReponse::Fils(FRacine, "Absence");
    EXPECT_EQ(TXmlNoeudsReponse::Fils(element, "EstUneExclusion").Texte(), c.Exclusion) << Texte();
  }
}

TEST_F(EvenementsVieScolaireWebTest, InfirmaryVisitListsItsCompanionActsAndSymptoms) {
  struct TCas {
    const char* Nom;
    bool AvecSoins;
    std::vector<std::string> Enfants;
  };
  const std::vector<TCas> cas = {
      {"accompanied and treated",
       true,
       {"DateDebut", "DateFin", "Accompagnateur", "ActeMedical", "ActeMedical", "SymptomeMedical"}},
      {"alone, nothing noted", false, {"DateDebut", "DateFin"}},
  };
  // The companion is another pupil, distinct from the one who visits the infirmary.
  const uint32_t camarade = FPersonnes.Eleve("BRUNO");
  auto& actes = TableDeBase<TXiActeMedical>(*FBase);
  auto& symptomes = TableDeBase<TXiSymptomeMedical>(*FBase);
  const uint32_t pansement = actes.Creer(TypeActeMedical{0, "Pansement"});
  const uint32_t glace = actes.Creer(TypeActeMedical{0, "Glace"});
  const uint32_t coupure = symptomes.Creer(TypeSymptomeMedical{0, OCSM_Utilisateur, "Coupure"});
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypePassageInfirmerie passage = passages.NouvelArticle();
    passage.NumeroEleve = FEleve;
    // One visit a day.
    const TDateTime jour = EncoderDate(2025, 9, c.AvecSoins ? 2 : 3);
    // Parts of a day again: 0.4 is 9:36 and 0.42 is a little before 10:05.
    passage.HeureDepart = jour + 0.4;
    passage.HeureRetour = jour + 0.42;
    passage.PublicationWeb = true;
    if (c.AvecSoins) passage.NumeroAccompagnateur = camarade;
    const uint32_t numero = passages.Creer(passage);
    if (c.AvecSoins) {
      // Acts are tied to the visit through relation rows holding both numbers, so the visit has to
      // be created first. Two acts give two "ActeMedical" elements rather than one grouping them.
      for (const uint32_t acte : {pansement, glace})
        TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(*FBase).Creer(
            TypeRelationActeMedicalPassageInfirmerie{0, numero, acte});
      TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(*FBase).Creer(
          TypeRelationSymptomeMedicalPassageInfirmerie{0, numero, coupure});
    }
    NouvelleRacine();
    FUtilitaires->VieScolaire().AjouterPassageInfirmerie(FRacine, numero);
    ASSERT_EQ(Evenements(), (std::vector<std::vector<std::string>>{c.Enfants})) << Texte();
    if (!c.AvecSoins) continue;
    std::vector<std::string> libelles;
    for (const TNoeudXml& fils : FRacine.PremierFils().Fils())
      if (fils.Nom() == "ActeMedical" || fils.Nom() == "SymptomeMedical")
        libelles.push_back(fils.Attribut("L"));
    // Acts come before symptoms, and the acts keep the order in which they were linked.
    EXPECT_EQ(libelles, (std::vector<std::string>{"Pansement", "Glace", "Coupure"}));
  }
}

// Parents may write to whoever made the observation, when he allows mail; a staff member's is
// about school life.
TEST_F(EvenementsVieScolaireWebTest, ObservationNamesItsAuthorWithAMailToWriteTo) {
  // EmailAutorise is last and has a default value, so only the cases where mail is refused need to
  // state it.
  struct TCas {
    const char* Nom;
    TypeGenreIndividuAuteur Genre;
    std::string Email;
    std::vector<std::string> Enfants;
    bool EmailAutorise = true;
  };
  // "Mail" needs both an address and the permission: removing either one leaves the author without
  // a child. A staff member's observation also carries "Matiere", and the administration's has no
  // "Demandeur".
  const std::vector<TCas> cas = {
      {"teacher with a mail address",
       GIA_Professeur,
       "bernard@college.fr",
       {"Date", "Demandeur:3(Mail)", "Commentaire", "EstLue"}},
      {"teacher without one", GIA_Professeur, "", {"Date", "Demandeur:3", "Commentaire", "EstLue"}},
      {"teacher who allows no mail",
       GIA_Professeur,
       "bernard@college.fr",
       {"Date", "Demandeur:3", "Commentaire", "EstLue"},
       false},
      {"staff member",
       GIA_Personnel,
       "vie.scolaire@college.fr",
       {"Date", "Demandeur:2(Mail)", "Matiere", "Commentaire", "EstLue"}},
      {"staff member who allows no mail",
       GIA_Personnel,
       "vie.scolaire@college.fr",
       {"Date", "Demandeur:2", "Matiere", "Commentaire", "EstLue"},
       false},
      {"the administration", GIA_Administratif, "", {"Date", "Commentaire", "EstLue"}},
  };
  // Provides the school-life subject for the staff cases. Its number is not kept, and no
  // observation is linked to it here.
  Matiere("Vie scolaire");
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A day with no time: no lesson to take a teacher's subject from.
    const uint32_t observation = Observation(EncoderDate(2025, 9, 2));
    TypeObservationIndividuEleve donnees = observations.Donnees(observation);
    // Observation() sets no author, so the row is completed afterwards. As with sanctions,
    // GenreIndividu decides which table NumeroIndividu refers to.
    donnees.GenreIndividu = c.Genre;
    // A new person is created for each case because the address and the permission belong to the
    // person's contact row.
    donnees.NumeroIndividu = c.Genre == GIA_Professeur  ? Professeur(c.Email, c.EmailAutorise)
                             : c.Genre == GIA_Personnel ? Personnel("", c.Email, c.EmailAutorise)
                                                        : 0;
    observations.Modifier(observation, donnees);
    NouvelleRacine();
    FUtilitaires->VieScolaire().AjouterObservation(FRacine, observation);
    EXPECT_EQ(Evenements(), (std::vector<std::vector<std::string>>{c.Enfants})) << Texte();
  }
}

}  // namespace
}  // namespace calvane
