/*
 * Checks that TMasqueProfesseurPartage hands back its kept mask for a second request only when the
 * figures would be the same. Each case sends a first request, changes the request or the base,
 * then sends a second one. The mask received is written out as text by FiguresDuMasque and
 * compared with that of a TMasqueCours built directly from the base, and NombreFaits tells whether
 * the second request made a new mask. Parent courses and teacher number zero must get a null
 * pointer and make nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/masque/MrvMasqueProfesseurPartage.h"
#include "timetable/masque/MrvRelationsCoursParRessource.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/masque/CoursDeMasqueEssai.h"

namespace calvane {
namespace {

TypeDomaine SemainesEntre(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

// Every figure a constraint reads of a mask, offset by offset and week by week.
std::string FiguresDuMasque(const TMasqueCours& AMasque) {
  std::string texte = "duree " + std::to_string(AMasque.Duree()) + " domaine " +
                      AMasque.Domaine().ToString() + "\n";
  // The bound is inclusive on purpose: the offset just past the end is read too, so a difference
  // there also shows in the text.
  for (uint32_t decalage = 0; decalage <= AMasque.Duree(); ++decalage) {
    texte += "decalage " + std::to_string(decalage) + " " +
             AMasque.GetDomaine(decalage).ToString() + ":";
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      texte += " " + std::to_string(AMasque.GetNombreNecessairesHebdomadaire(semaine, decalage)) +
               "/" + std::to_string(AMasque.GetNumeroCoursHebdomadaire(semaine, decalage));
    texte += "\n";
  }
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    texte += " " + std::to_string(AMasque.DureeHebdomadaire(semaine)) + "/" +
             std::to_string(AMasque.PoidsHebdomadaire(semaine));
  return texte;
}

// The arguments of one request, held as a plain value so that a case can copy the first request
// and alter one field.
struct TypeDemandeMasque {
  uint32_t Cours = 0;
  uint32_t Professeur = 0;
  bool SurUneSeulePlace = false;
  TypeDomaine Domaine;
  // Moves on when the course's own row has changed, as in the case of the shortened course.
  uint64_t Passage = 0;
  // When false, Demander still passes a relations object, but one that was never filled for the
  // course.
  bool AvecRelationsLues = false;
};

// A course of three places linked to two teachers and a class.
class TEssaiMasqueProfesseur {
 public:
  TEssaiMasqueProfesseur() {
    FCours = Cours(3, SemainesEntre(1, 20));
    FProf = FEssai.Professeur("Martin");
    FAutre = FEssai.Professeur("Dupont");
    FEssai.Lien(FCours, Professeur, FProf);
    // Kept because some cases change the weeks of the second teacher's relation after the first
    // mask is made.
    FRelationAutre = FEssai.Lien(FCours, Professeur, FAutre);
    FEssai.Lien(FCours, Classe, FEssai.Classe("6A"));
  }
  uint32_t Cours(uint32_t ADuree, const TypeDomaine& ASemaines,
                 TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
    return essai::CoursDeMasque(FEssai, ADuree, ASemaines, AParente, APere);
  }
  void SemainesDeRelation(uint32_t ARelation, const TypeDomaine& ASemaines) {
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource ligne = relations.Donnees(ARelation);
    ligne.DomaineRelation = ASemaines;
    relations.Modifier(ARelation, ligne);
  }
  const TMasqueCours* Demander(const TypeDemandeMasque& ADemande) {
    // A local object passed by address, so the pointer given to Masque is good only for the
    // duration of that call.
    TRelationsCoursParRessource relations;
    if (ADemande.AvecRelationsLues)
      relations.Remplir(FEssai.Table<TXiRelationCoursRessource>(), ADemande.Cours);
    return FPartage.Masque(*FEssai.Base, {}, ADemande.Cours, ADemande.Professeur,
                           ADemande.SurUneSeulePlace, ADemande.Domaine, &relations,
                           ADemande.Passage);
  }
  std::string Attendu(const TypeDemandeMasque& ADemande) {
    // Reads the base as it stands now, so it must be called after the case has made its change and
    // before any other.
    return FiguresDuMasque(TMasqueCours(*FEssai.Base, {}, ADemande.Cours, ADemande.Professeur,
                                        ADemande.Professeur, Professeur, Professeur,
                                        ADemande.SurUneSeulePlace, ADemande.Domaine));
  }

  essai::TBaseCalculEssai FEssai;
  TMasqueProfesseurPartage FPartage;
  uint32_t FCours = 0;
  uint32_t FProf = 0;
  uint32_t FAutre = 0;
  uint32_t FRelationAutre = 0;
};

// A first teacher's mask is made in a run; each case changes one thing and asks again: the
// mask given has the figures of one made anew, and is the kept one only where nothing it read
// changed.
TEST(MasqueProfesseurPartage, UnMasqueGardeALesChiffresDUnMasqueRefait) {
  struct Cas {
    const char* Nom;
    // May write to the base through its first argument, then returns the second request.
    std::function<TypeDemandeMasque(TEssaiMasqueProfesseur&, TypeDemandeMasque)> Changer;
    // True when the second request must be answered without making a mask.
    bool Garde;
  };
  const std::vector<Cas> cas = {
      {"un autre professeur, des semaines pareilles",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         // Both teachers were linked by the same call with no weeks of their own, so their masks
         // have equal figures and one can serve for the other.
         D.Professeur = F.FAutre;
         return D;
       },
       true},
      {"ses relations lues d'avance",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         D.Professeur = F.FAutre;
         // Same request as above, but with the relations filled beforehand; the source of the
         // relations must not change the answer.
         D.AvecRelationsLues = true;
         return D;
       },
       true},
      {"un autre professeur sur d'autres semaines",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         // The second teacher now has the course on weeks 5..9 only, while the first teacher's
         // relation is untouched, so the kept mask no longer fits.
         F.SemainesDeRelation(F.FRelationAutre, SemainesEntre(5, 9));
         D.Professeur = F.FAutre;
         return D;
       },
       false},
      {"un autre professeur deux fois au cours",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         F.SemainesDeRelation(F.FRelationAutre, SemainesEntre(1, 4));
         // Two relations of one teacher with the course, on 1..4 and 3..8: they overlap on weeks 3
         // and 4 and reach week 8 only together, so both must be read.
         F.SemainesDeRelation(F.FEssai.Lien(F.FCours, Professeur, F.FAutre), SemainesEntre(3, 8));
         D.Professeur = F.FAutre;
         return D;
       },
       false},
      {"un professeur sans relation du cours",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         // No relation links this teacher to the course, yet a mask is still expected, equal to
         // one built directly.
         D.Professeur = F.FEssai.Professeur("Durand");
         return D;
       },
       false},
      {"le cours raccourci, un autre passage",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         auto& cours = F.FEssai.Table<TXiCours>();
         TypeCours ligne = cours.Donnees(F.FCours);
         ligne.Duree = 2;
         cours.Modifier(F.FCours, ligne);
         // The duration drops from 3 to 2 in the row while course and teacher stay the same in the
         // request; the new run number is what sets the two requests apart.
         ++D.Passage;
         return D;
       },
       false},
      {"un autre cours",
       [](TEssaiMasqueProfesseur& F, TypeDemandeMasque D) {
         // Same teacher and same weeks 1..20, but another course, with two offsets instead of
         // three.
         D.Cours = F.Cours(2, SemainesEntre(1, 20));
         F.FEssai.Lien(D.Cours, Professeur, F.FProf);
         return D;
       },
       false},
      {"d'autres semaines demandees",
       [](TEssaiMasqueProfesseur& /*F*/, TypeDemandeMasque D) {
         // Of the course's weeks 1..20, only 10..20 are inside the weeks asked for now.
         D.Domaine = SemainesEntre(10, 30);
         return D;
       },
       false},
      {"une seule place",
       [](TEssaiMasqueProfesseur& /*F*/, TypeDemandeMasque D) {
         D.SurUneSeulePlace = true;
         return D;
       },
       false},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Each case from the same start: a new base and a new kept mask.
    TEssaiMasqueProfesseur essai;
    // The values are given by position, so they must follow the order of the fields of
    // TypeDemandeMasque.
    const TypeDemandeMasque premiere{essai.FCours,         essai.FProf, false,
                                     SemainesEntre(1, 52), 1,           false};
    const TMasqueCours* avant = essai.Demander(premiere);
    ASSERT_NE(avant, nullptr);
    // Read before the second request, because the shared object may make another mask then; avant
    // is not used after this line.
    EXPECT_EQ(FiguresDuMasque(*avant), essai.Attendu(premiere));
    const TypeDemandeMasque seconde = un.Changer(essai, premiere);
    const TMasqueCours* apres = essai.Demander(seconde);
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(FiguresDuMasque(*apres), essai.Attendu(seconde));
    // The first request always makes one mask, so 1 means that the second was served from it and 2
    // that it was made again.
    EXPECT_EQ(essai.FPartage.NombreFaits(), un.Garde ? 1u : 2u);
  }
}

TEST(MasqueProfesseurPartage, UnPereEtUnProfesseurZeroSontLaissesALAppelant) {
  TEssaiMasqueProfesseur essai;
  const uint32_t pere = essai.Cours(4, SemainesEntre(1, 20), CoursPere);
  const uint32_t fils = essai.Cours(1, SemainesEntre(1, 20), CoursFils, pere);
  // The child is linked to the teacher so that the null answer below comes from the course being a
  // parent, not from a lack of relations.
  essai.FEssai.Lien(fils, Professeur, essai.FProf);
  EXPECT_EQ(essai.Demander({pere, essai.FProf, false, SemainesEntre(1, 52), 1, false}), nullptr);
  EXPECT_EQ(essai.Demander({essai.FCours, 0, false, SemainesEntre(1, 52), 1, false}), nullptr);
  EXPECT_EQ(essai.FPartage.NombreFaits(), 0u);
}

}  // namespace
}  // namespace calvane
