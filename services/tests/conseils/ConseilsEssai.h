/*
 * Builds a small school in memory with one council session, and gives tests short helpers to place
 * councils on it and read back what hangs on them. The constructor registers the services on a
 * list, attaches the list to the base, then fixes the clock and creates the shared rows, whose
 * numbers stay in public members. A council's place, state and resource links belong to its
 * course, so the helpers go from council to course before reading or writing them. Some rows are
 * written straight into the tables, which lets a test set up a situation without the services' own
 * rules stepping in.
 */
#pragma once

// A council session of one week (Monday 15 to Friday 19 September 2025, ten places a day,
// fifty in all) on a grid of ten one-hour places, with the council services listed on the
// base as a server lists them; three classes, two teachers (the first is main teacher of
// 3A), a room, two pupils and two staff members.

#include <set>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/conseils/ImplServiceMrv_ConseilDeClasse.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/internet/ImplServiceMrv_InternetEvenement.h"
#include "services/rencontres/ImplServiceMrv_CoursConseilDeClasse.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteConseil.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/ImplServiceMrv_RelationConseilCoursMaintenu.h"
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

// Meant to be inherited next to the test class, so that each test starts from a fresh base. A test
// may change these rows freely, since nothing is shared from one test to the next.
class TConseilsEssai {
 public:
  TConseilsEssai() {
    Conseils =
        TServiceInvocable::CreerService<TServiceConseilDeClasse>(FListe, *FImage.Ruz, Base());
    // The council service gets a constant clock, so a modification stamp can be compared with an
    // exact value: a new council's course carries 46000.5.
    Conseils->Horloge = [] { return 46000.5; };
    Convocations =
        TServiceInvocable::CreerService<TServiceConvocationConseil>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceIndisponibiliteConseil>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(FListe, *FImage.Ruz,
                                                                               Base());
    TServiceInvocable::CreerService<TServiceCoursConseilDeClasse>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationConseilCoursMaintenu>(FListe, *FImage.Ruz,
                                                                          Base());
    TServiceInvocable::CreerService<TServiceInternetEvenement>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceInternetRelationEvenementPublic>(FListe, *FImage.Ruz,
                                                                             Base());
    // Services find one another through the base's list, so it is attached before a council is
    // created. The base keeps a pointer to FListe, which the destructor withdraws.
    TSetupBaseXi::SetServices(Base(), &FListe);
    // The council queries see the Monday of week 1 as the present moment, two weeks before the
    // session opens in week 3, whatever day the tests run.
    FEssai.Requetes<TRequetesConseils>().SetMaintenant([] { return LundiBaseXiMrv(1); });
    TypeSessionConseil session = FEssai.Table<TXiSessionConseil>().NouvelArticle();
    session.Ident = 900;
    session.Libelle = "Conseils du premier trimestre";
    session.DateDebut = LundiBaseXiMrv(3);
    session.DateFin = LundiBaseXiMrv(3) + 4;
    session.PlaceRelativeAZav = 0;
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    session.JoursDansSession = 5;
    // The three size fields must agree: 5 days of 10 places make 50, numbered 0 to 49. Dividing a
    // place by 10 gives its day, so place 10 is Tuesday's first and place 42 is Friday's third.
    session.PlacesDansSession = 50;
    session.DureeParDefaut = 2;
    Session = FEssai.Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    // 3A and 3C share colour 100 and 3B has 200, which gives tests both a pair of classes with a
    // common colour and a pair without one.
    Classe3A = NouvelleClasse("3A", 100);
    Classe3B = NouvelleClasse("3B", 200);
    Classe3C = NouvelleClasse("3C", 100);
    Principal = NouveauProfesseur("MARTIN");
    Collegue = NouveauProfesseur("DURAND");
    // This link is what brings the main teacher into the councils of 3A; 3B and 3C have no such
    // row here.
    FEssai.Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, Classe3A, Principal});
    SalleS1 = FEssai.NouvelleSalle("S1");
    Eleve = FEssai.NouvelEleve("LEA");
    AutreEleve = FEssai.NouvelEleve("TOM");
    Directeur = NouveauPersonnel("DIRECTEUR");
    Cpe = NouveauPersonnel("CPE");
  }
  ~TConseilsEssai() {
    // The base must let go of the list before it is emptied, since FListe is destroyed before
    // FEssai.
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }

  TBaseXiMrv& Base() { return *FEssai.FBase; }
  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }

  uint32_t NouvelleClasse(const std::string& ANom, TColor ACouleur) {
    const uint32_t classe = FEssai.NouvelleClasse(ANom);
    // The row is copied, changed and written back whole, so the other fields set at the class's
    // creation are kept.
    TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
    ligne.Couleur = ACouleur;
    Table<TXiClasse>().Modifier(classe, ligne);
    return classe;
  }
  uint32_t NouveauProfesseur(const std::string& ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    // The counter is shared with the staff members: the two teachers get 701 and 702, then the two
    // staff members 763 and 764.
    professeur.Ident = 700 + ++FNombre;
    professeur.Nom = ANom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t NouveauPersonnel(const std::string& ANom) {
    auto& profils = Table<TXiAutorisationPersonnel>();
    // The authorisation profile is created with the first staff member and reused for the next
    // ones, zero meaning that there is none yet.
    if (FProfil == 0) {
      TypeAutorisationPersonnel profil = profils.NouvelArticle();
      profil.Ident = 750;
      profil.Libelle = "Direction";
      FProfil = profils.TCustomXi::Creer(&profil);
    }
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 760 + ++FNombre;
    personnel.Nom = ANom;
    personnel.NumeroAutorisation = FProfil;
    // Each staff member made here may preside over a council, so a test can use either one as
    // president.
    personnel.PresidentConseil = true;
    return Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  }
  // A council of the class, placed at APlace in state AEtat.
  uint32_t ConseilPlace(uint32_t AClasse, uint32_t APlace, TypeEtatCours AEtat = Pose) {
    uint32_t conseil = 0;
    // The duration of 2 makes a council at place 10 cover places 10 and 11, which the overlap
    // tests count on.
    Conseils->CreerConseilMinimal(Session, AClasse, 2, conseil);
    const uint32_t cours = CoursDe(conseil);
    TypeCours ligne = Table<TXiCours>().Donnees(cours);
    // Place and state go straight into the course's row, past the council service, so a test can
    // put two councils on the same place or impose one without any check on conflicts by that
    // service.
    ligne.Place = APlace;
    ligne.Etat = AEtat;
    Table<TXiCours>().Modifier(cours, ligne);
    return conseil;
  }
  uint32_t CoursDe(uint32_t AConseil) {
    return Table<TXiConseilDeClasse>().Donnees(AConseil).NumeroCours;
  }
  // The teacher's links on the council's course: their obligatory flags.
  std::vector<bool> Obligatoires(uint32_t AConseil, TypeGenreRessource AGenre, uint32_t ANumero) {
    // One flag per link, so comparing with {true} checks two things at once: the resource is
    // linked exactly once and it is obligatory. An empty vector means that it is not on the
    // course.
    std::vector<bool> drapeaux;
    auto& liens = Table<TXiRelationCoursRessource>();
    for (uint32_t lien : liens.NumerosDeCoursEtRessource(CoursDe(AConseil), AGenre, ANumero))
      drapeaux.push_back(liens.Donnees(lien).RessourceObligatoire);
    return drapeaux;
  }
  std::set<uint32_t> PlacesIndisponibles(uint32_t AConseil) {
    std::set<uint32_t> places;
    auto& table = Table<TXiIndisponibiliteConseil>();
    // Both bounds belong to the range, so a row from 5 to 12 gives eight places. The set merges
    // overlapping rows, and tests compare the places covered, not how they are split into rows.
    for (uint32_t ligne : table.NumerosDeConseil(AConseil))
      for (uint32_t p = table.Donnees(ligne).PlaceDebut; p <= table.Donnees(ligne).PlaceFin; ++p)
        places.insert(p);
    return places;
  }
  // Records an unavailability of a participant for the whole session, tied to no council, with
  // both bounds included. The number means nothing without the genre: a pupil and a responsible
  // person may bear the same one.
  void Voeu(uint32_t AParticipant, TypeParticipantConseil AGenre, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil voeu =
        Table<TXiIndisponibiliteParticipantConseil>().NouvelArticle();
    voeu.NumeroSession = Session;
    voeu.NumeroParticipant = AParticipant;
    voeu.GenreParticipant = AGenre;
    voeu.PlaceDebut = ADebut;
    voeu.PlaceFin = AFin;
    Table<TXiIndisponibiliteParticipantConseil>().Creer(voeu);
  }

  // The image is initialised from FEssai's base, so FEssai has to be declared before it; the list
  // follows, and the service references come after the list that registers them.
  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceConseilDeClasse> Conseils;
  TRef<TServiceConvocationConseil> Convocations;
  // These numbers are zero until the constructor's body has run. The helpers called from that body
  // must not rely on a number that is set further down.
  uint32_t Session = 0;
  uint32_t Classe3A = 0;
  uint32_t Classe3B = 0;
  uint32_t Classe3C = 0;
  uint32_t Principal = 0;
  uint32_t Collegue = 0;
  uint32_t SalleS1 = 0;
  uint32_t Eleve = 0;
  uint32_t AutreEleve = 0;
  uint32_t Directeur = 0;
  uint32_t Cpe = 0;

 private:
  uint32_t FNombre = 0;
  // Zero until the first staff member is created, then the number of the profile they share.
  uint32_t FProfil = 0;
};

}  // namespace calvane::essai
