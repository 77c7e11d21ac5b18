/*
 * Checks what the grade queries return for one pupil who has a class service and two group
 * services. The fixture builds all rows in its constructor, so each test starts from the same four
 * dated grades. An assessment is owned by one service but reaches a class through a separate link
 * row, and the queries differ in which of the two they follow. The expected lists and dates tell
 * these readings apart, and also settle how an absence, an unknown number and the bounds of a span
 * are treated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/Requetes_Notation.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Pupil MARTIN is in class 3A and its part P all year. Group G (of which P
// is a component) has its service SG with a share in 3A; group H likewise;
// 3A has a class service. The grades: 12 in G on 1 October, 10 in 3A on
// 2 October, 14 in H on 3 October, absent in G on 5 November.
class RequetesNotationTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Each row stores numbers returned for earlier ones, so the order is fixed: class and part,
  // pupil, subject and teacher, groups, services, then assessments with their grades. Only G
  // receives P as a component, so a query through the part must return G's grades and leave out
  // the 14 in H.
  RequetesNotationTest() {
    F3A = NouvelleClasse("3A");
    FPartie = NouvellePartie(F3A, "P");
    FEleve = NouvelEleve("MARTIN");
    Membre(FEleve, TypeGenreRessource::Classe, F3A);
    Membre(FEleve, TypeGenreRessource::PartieDivision, FPartie);
    FMatiere = NouvelleMatiere("Maths");
    FProf = Ecrire<TXiProfesseur>([](TypeProfesseur& AProf) { AProf.Nom = "P1"; });
    FG = Ecrire<TXiGroupe>([](TypeGroupe& AGroupe) { AGroupe.NomZAV = AGroupe.NomCALVANE = "G"; });
    FH = Ecrire<TXiGroupe>([](TypeGroupe& AGroupe) { AGroupe.NomZAV = AGroupe.NomCALVANE = "H"; });
    Ecrire<TXiRelationGroupeComposante>([this](TypeRelationGroupeComposante& ALien) {
      ALien.NumeroGroupe = FG;
      ALien.NumeroComposante = FPartie;
      ALien.GenreComposante = TypeGenreRessource::PartieDivision;
    });
    FServiceA = Service(F3A, 0);
    // The group service has no class; its share has both class and group. Assessments are owned by
    // FSG and linked to FSGA, so the owner's class is 0 while the link leads to 3A.
    FSG = Service(0, FG);
    FSGA = Service(F3A, FG, FSG);
    FSH = Service(0, FH);
    FSHA = Service(F3A, FH, FSH);
    // Grades are stored in 256ths: a 12 is 12 * 256 = 3072. An absence goes into the same field as
    // the code KNoteAbsent.
    FDouze = Noter(Devoir(FSG, FSGA, 10, 1), 12 * 256);
    FDix = Noter(Devoir(FServiceA, FServiceA, 10, 2), 10 * 256);
    FQuatorze = Noter(Devoir(FSH, FSHA, 10, 3), 14 * 256);
    FAbsent = Noter(Devoir(FSG, FSGA, 11, 5), KNoteAbsent);
  }

  TRequetesNotation& Notation() { return Requetes<TRequetesNotation>(); }
  // A row written without the checks of its references.
  template <class X, class F>
  uint32_t Ecrire(F ARemplir) {
    // The qualified call to TCustomXi::Creer runs the base version even where the table has a
    // Creer of its own, so the lambda must supply valid references itself.
    auto article = Table<X>().NouvelArticle();
    article.Ident = Table<X>().NouvelIdent();
    ARemplir(article);
    return Table<X>().TCustomXi::Creer(&article);
  }
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = FProf;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    // The father is kept as an identifier while APere is a number, hence the conversion. A service
    // without father must point to itself, and its identifier is read back from the stored row, so
    // it takes a second write: FSG becomes its own father, FSGA gets FSG's identifier.
    service.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    const uint32_t numero = services.Creer(service);
    if (APere == 0) {
      service = services.Donnees(numero);
      service.IdentServicePere = service.Ident;
      services.Modifier(numero, service);
    }
    return numero;
  }
  // An assessment owned by one service and shared with another, in 2025.
  uint32_t Devoir(uint32_t AProprietaire, uint32_t APartage, int32_t AMois, int32_t AJour) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.NumeroService = AProprietaire;
    devoir.DateDevoir = EncoderDate(2025, AMois, AJour);
    const uint32_t numero = Table<TXiDevoir>().Creer(devoir);
    Ecrire<TXiRelationDevoirService>([numero, APartage](TypeRelationDevoirService& ALien) {
      ALien.NumeroDevoir = numero;
      ALien.NumeroService = APartage;
    });
    return numero;
  }
  uint32_t Noter(uint32_t ADevoir, TypeNote ANote) {
    return Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ANote, FEleve, ADevoir});
  }
  uint32_t DevoirDe(uint32_t ANote) { return Table<TXiNoteDEleve>().Donnees(ANote).NumeroDevoir; }

  // The two bounds enclose all four grades, so a test that wants one left out passes a narrower
  // date instead.
  const TDateTime FDebut = EncoderDate(2025, 9, 1);
  const TDateTime FFin = EncoderDate(2026, 7, 3);
  uint32_t F3A = 0;
  uint32_t FPartie = 0;
  uint32_t FEleve = 0;
  uint32_t FMatiere = 0;
  uint32_t FProf = 0;
  uint32_t FG = 0;
  uint32_t FH = 0;
  uint32_t FServiceA = 0;
  uint32_t FSG = 0;
  uint32_t FSGA = 0;
  uint32_t FSH = 0;
  uint32_t FSHA = 0;
  uint32_t FDouze = 0;
  uint32_t FDix = 0;
  uint32_t FQuatorze = 0;
  uint32_t FAbsent = 0;
};

TEST_F(RequetesNotationTest, AnAssessmentsServiceForAPupilIsTheShareOfHisClass) {
  auto& services = Requetes<TRequetesServiceNotation>();
  // The 12 is owned by FSG, yet the answer is FSGA, the linked service of the pupil's class. An
  // unknown assessment gives 0.
  EXPECT_EQ(services.ServiceDuDevoirPourEleve(FEleve, DevoirDe(FDouze)), FSGA);
  EXPECT_EQ(services.ServiceDuDevoirPourEleve(FEleve, DevoirDe(FDix)), FServiceA);
  EXPECT_EQ(services.ServiceDuDevoirPourEleve(FEleve, 999), 0u);
  // Without a class on that date.
  const uint32_t sansClasse = NouvelEleve("DURAND");
  EXPECT_EQ(services.ServiceDuDevoirPourEleve(sansClasse, DevoirDe(FDouze)), 0u);
}

TEST_F(RequetesNotationTest, GradesByTheGroupsClassesOrPartsOfTheirServices) {
  // Ressources holds numbers of the kind given by Genre, and Exclure turns the selection round.
  // The last row excludes an empty list, which would leave all four grades if rooms were handled
  // like groups; the result is empty instead.
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    bool ParServiceDeLEleve;
    bool Exclure;
    Numeros Ressources;
    Numeros Attendues;
  } cas[] = {
      {"in G", TypeGenreRessource::Groupe, true, false, {FG}, {FDouze, FAbsent}},
      {"outside G", TypeGenreRessource::Groupe, true, true, {FG}, {FDix, FQuatorze}},
      {"in 3A by the pupil's service",
       TypeGenreRessource::Classe,
       true,
       false,
       {F3A},
       {FDouze, FDix, FQuatorze, FAbsent}},
      // The owner of G's assessments is the group service, of no class.
      {"in 3A by the assessment's service",
       TypeGenreRessource::Classe,
       false,
       false,
       {F3A},
       {FDix}},
      {"in the part's groups",
       TypeGenreRessource::PartieDivision,
       true,
       false,
       {FPartie},
       {FDouze, FAbsent}},
      {"rooms are not asked", TypeGenreRessource::Salle, true, true, {}, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().ListerNotesDeLEleveParRessource(FEleve, c.Genre, c.ParServiceDeLEleve,
                                                         c.Exclure, FDebut, FFin, c.Ressources),
              c.Attendues)
        << c.Nom;
  // The outer parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(Notation().ListerNotesDeLEleveHorsRessources(FEleve, TypeGenreRessource::Groupe, {FG}),
            (Numeros{FDix, FQuatorze}));
  EXPECT_EQ(Notation().DateDerniereNoteHorsRessources(FEleve, TypeGenreRessource::Groupe, {FG},
                                                      FDebut, FFin),
            EncoderDate(2025, 10, 3));
  // The flag before the dates decides whether an absence counts: false drops the assessment of 5
  // November, true keeps it.
  EXPECT_EQ(Notation().ListerDevoirsDeLEleveDansGroupes(FEleve, {FG}, false, FDebut, FFin),
            Numeros{DevoirDe(FDouze)});
  EXPECT_EQ(Notation().ListerDevoirsDeLEleveDansGroupes(FEleve, {FG}, true, FDebut, FFin),
            (Numeros{DevoirDe(FDouze), DevoirDe(FAbsent)}));
}

TEST_F(RequetesNotationTest, TheLatestGradeInGroupsAndParts) {
  // The absence counts for the latest grade in the groups, not in their services.
  EXPECT_EQ(Notation().DateDerniereNoteDansGroupes(FEleve, {FG}, FDebut, FFin),
            EncoderDate(2025, 11, 5));
  EXPECT_EQ(Notation().DateDerniereNoteDansServicesDeGroupes(FEleve, {FG}, FDebut, FFin),
            EncoderDate(2025, 10, 1));
  // The 14 in H is dated 3 October, one day after the end of this span, and 0 stands for no date.
  EXPECT_EQ(Notation().DateDerniereNoteDansGroupes(FEleve, {FH}, FDebut, EncoderDate(2025, 10, 2)),
            0);
  TypeEnsembleDateTime attendues;
  attendues.Add(EncoderDate(2025, 10, 1));
  attendues.Add(EncoderDate(2025, 11, 5));
  EXPECT_EQ(Notation().DatesDesNotesDansGroupes(FEleve, {FG}, FDebut, FFin), attendues);
  // 1 October falls in week 5, 5 November in week 10.
  EXPECT_EQ(
      Notation().DateDerniereNoteDansGroupeSurDomaine(FEleve, FG, essai::SemainesBaseXiMrv(5, 9)),
      EncoderDate(2025, 10, 1));
  EXPECT_EQ(
      Notation().DateDerniereNoteDansGroupeSurDomaine(FEleve, FG, essai::SemainesBaseXiMrv(1, 44)),
      EncoderDate(2025, 11, 5));
  // The 14 of 3 October is also in this span; the answer stays 1 October because P leads to G
  // alone.
  EXPECT_EQ(
      Notation().DateDerniereNoteDansPartie(FEleve, FPartie, FDebut, EncoderDate(2025, 10, 31)),
      EncoderDate(2025, 10, 1));
  // An unknown part among the numbers adds nothing and does not spoil the result.
  EXPECT_EQ(Notation().DateDerniereNoteDansParties(FEleve, {FPartie, 999}, FDebut, FFin),
            EncoderDate(2025, 11, 5));
  EXPECT_EQ(Notation().DateDerniereNoteDansPartieSurDomaine(FEleve, FPartie,
                                                            essai::SemainesBaseXiMrv(1, 9)),
            EncoderDate(2025, 10, 1));
}

}  // namespace
}  // namespace calvane
