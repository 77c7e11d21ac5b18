/*
 * Plants known faults in a small test school, runs the base verification over it and checks both
 * the report and the stored rows. Each entry of a shared list plants one fault and returns the
 * text the report must hold, with a closure that later examines the mended row. The order is
 * therefore plant, verify, then call the closures. Images of several tables, taken before and
 * after a run, show whether rows changed, which is how the tests check an untouched school, a
 * second run and a run without correction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/basestockee/VerificationArticles.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificationBaseMrv.h"

namespace calvane {
namespace {

using essai::Changer;
using essai::Messages;
using essai::Rangee;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// The stored rows of every table the planted faults touch.
struct TImageBase {
  // The members share one type and De fills them by position, so a swap would compile unnoticed:
  // keep both lists in the same order. Services, assessments and previsional services have no
  // image here; only the closures of their faults look at those rows.
  std::map<uint32_t, std::string> Cours, Liens, Eleves, Relations, Comptes, Absences, Actualites,
      Evenements, Professeurs, Matieres;
  static TImageBase De(TEcoleVerifieeEssai& AEcole) {
    return {AEcole.Image<TXiCours>(),
            AEcole.Image<TXiRelationCoursRessource>(),
            AEcole.Image<TXiEleve>(),
            AEcole.Image<TXiRelationRessourceEleve>(),
            AEcole.Image<TXiAuthentifiant>(),
            AEcole.Image<TXiAbsenceEleve>(),
            AEcole.Image<TXiInternetRelationActualitePublic>(),
            AEcole.Image<TXiInternetRelationEvenementPublic>(),
            AEcole.Image<TXiProfesseur>(),
            AEcole.Image<TXiMatiere>()};
  }
  // Comparing the maps compares row numbers as well as contents, so a row created, deleted or
  // altered in these tables makes two images differ.
  bool operator==(const TImageBase&) const = default;
};

// Builds fresh options and an empty error for each run, so nothing is carried from one call to the
// next except the state of the school. An empty string means that the verification reported
// nothing.
std::string Verifier(TEcoleVerifieeEssai& AEcole, uint8_t AOptions) {
  TRef<IErreur> erreur;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(AOptions);
  VerifierBaseMrv(*AEcole.FBase, *options, erreur);
  return Messages(erreur);
}

// The level of the class linked to the meta-subject of the subject, as the
// level service keeps them for the class's services.
void LierNiveauEtMetaMatiere(TEcoleVerifieeEssai& AEcole, uint32_t AClasse, uint32_t AMatiere) {
  const uint32_t niveau = AEcole.Table<TXiClasse>().NumeroNiveau(AClasse);
  const uint32_t meta = AEcole.Table<TXiMatiere>().NumeroMetaMatiere(AMatiere);
  auto& liens = AEcole.Table<TXiRelationNiveauMetaMatiere>();
  // The pair is looked up first because several faults may ask for the same level and
  // meta-subject; a second request then leaves the existing link alone instead of adding a
  // duplicate.
  if (liens.ChercherParMetaMatiereEtNiveau(meta, niveau) != 0) return;
  TypeRelationNiveauMetaMatiere lien{AEcole.NouvelIdentBrut(), niveau, meta};
  // The qualified name calls the creation of the base class directly, whatever the table class may
  // define under the same name.
  liens.TCustomXi::Creer(&lien);
}

// Differs only in its lowest bit from the 0x4C used by the test without correction: 0x4D reports
// and mends, 0x4C reports and leaves the rows as they are.
constexpr uint8_t KTesterEtCorriger = 0x4D;

// The control for the other tests: since the bare school gives an empty report even with
// correction on, what they find in the report comes from the planted faults. The same school
// dimensions are used throughout for that reason.
TEST(VerificationBaseMrv, TheUnplantedSchoolAddsNothingAndStaysUnchanged) {
  TEcoleVerifieeEssai ecole(4, 6);
  const TImageBase avant = TImageBase::De(ecole);
  EXPECT_EQ(Verifier(ecole, KTesterEtCorriger), "");
  EXPECT_TRUE(TImageBase::De(ecole) == avant);
}

// One planted fault: it plants and answers what the report must hold and how
// to tell that the fault was mended as it should be.
struct TFaute {
  // Shown only in the trace of a failed expectation, to tell which fault of the list it concerns.
  const char* Nom;
  // The closure returned keeps a reference to the school, so the school must outlive it. It is
  // meant to run after a correcting verification; before one, the fault would still be there.
  std::function<std::pair<std::string, std::function<void()>>(TEcoleVerifieeEssai&)> Planter;
};

// The rank-th pupil and its class membership.
uint32_t EleveDeRang(TEcoleVerifieeEssai& AEcole, size_t ARang) {
  // Ranks follow the order of the table's own list. The faults use ranks 0 to 6, so the school
  // needs at least seven pupils; with fewer, at() throws instead of planting on a wrong row.
  std::vector<uint32_t> eleves;
  for (uint32_t numero : AEcole.Table<TXiEleve>().ListeNumeros()) eleves.push_back(numero);
  return eleves.at(ARang);
}
uint32_t RelationDe(TEcoleVerifieeEssai& AEcole, uint32_t AEleve) {
  // The range from 0 to DateInfinie takes in memberships at whatever date, and the first one is
  // used. A pupil without a class makes at() throw.
  return AEcole.Table<TXiRelationRessourceEleve>()
      .RelationsDEleveDeGenre(AEleve, Classe, 0, DateInfinie)
      .at(0);
}

// Built once and shared by the tests. All the entries are planted together in one school, so a new
// one must work on rows, or at least fields, that the others leave alone. The entry at index 0 is
// also planted by itself by the last test, which needs a fault visible in the images: keep it
// first.
const std::vector<TFaute>& Fautes() {
  static const std::vector<TFaute> fautes = {
      {"RelationFinissantApresLAnnee",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t relation = RelationDe(AEcole, EleveDeRang(AEcole, 0));
         // Only the end is moved, so the correction has one bound to bring back. The closure
         // expects it to be exactly the last date of the year, not the end the row had before.
         Changer<TXiRelationRessourceEleve>(AEcole, relation,
                                            [](TypeRelationRessourceEleve& A) { A.DateFin += 20; });
         // Read from the base's own parameters at planting time, so the expected value follows the
         // school year of the test school instead of a fixed date.
         const TDateTime derniere =
             ParametresDeBase<TParametresAnnee>(*AEcole.FBase).GetDerniereDate();
         return std::pair{std::string("> La relation possède au moins une borne hors de l'année "
                                      "scolaire"),
                          std::function<void()>([&AEcole, relation, derniere] {
                            EXPECT_EQ(
                                AEcole.Table<TXiRelationRessourceEleve>().Donnees(relation).DateFin,
                                derniere);
                          })};
       }},
      {"RelationApresLaSortie",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t eleve = EleveDeRang(AEcole, 1);
         const uint32_t relation = RelationDe(AEcole, eleve);
         // The leaving date is placed 30 before the end of the membership. With an end at 200, the
         // pupil leaves at 170 while still in the class until 200, and the membership must be cut
         // back to 170.
         const TDateTime sortie =
             AEcole.Table<TXiRelationRessourceEleve>().Donnees(relation).DateFin - 30;
         // The pupil's row is the one changed, yet the membership is the one to be mended: the
         // leaving date is taken as right and the membership gives way.
         Changer<TXiEleve>(AEcole, eleve,
                           [&](TypeEleve& A) { A.DateSortieEtablissement = sortie; });
         return std::pair{std::string("> La relation possède au moins une borne non compatible"),
                          std::function<void()>([&AEcole, relation, sortie] {
                            EXPECT_EQ(
                                AEcole.Table<TXiRelationRessourceEleve>().Donnees(relation).DateFin,
                                sortie);
                          })};
       }},
      {"ClasseBidon",
       [](TEcoleVerifieeEssai& AEcole) {
         // The loading layer names the placeholder; a spare class stands for it.
         auto& classes = AEcole.Table<TXiClasse>();
         TypeClasse modele;
         // Keeps a copy of the last class listed, so that the spare class starts with plausible
         // values in its other fields. It must then get its own identifier before being created.
         for (uint32_t numero : classes.ListeNumeros()) modele = classes.Donnees(numero);
         modele.Ident = AEcole.NouvelIdentBrut();
         modele.Nom = "Bidon";
         const uint32_t bidon = classes.TCustomXi::Creer(&modele);
         AEcole.Table<TXiClasse>().NumeroClasseVide = bidon;
         // The pupil's existing membership is redirected, not doubled by a second one. The closure
         // expects the row to be deleted, not moved back to a real class.
         const uint32_t relation = RelationDe(AEcole, EleveDeRang(AEcole, 2));
         Changer<TXiRelationRessourceEleve>(
             AEcole, relation, [&](TypeRelationRessourceEleve& A) { A.NumeroRessource = bidon; });
         return std::pair{
             std::string("est présent dans la classe bidon"),
             std::function<void()>([&AEcole, relation] {
               EXPECT_FALSE(AEcole.Table<TXiRelationRessourceEleve>().ArticleExiste(relation));
             })};
       }},
      {"CompteDePopulationFausse",
       [](TEcoleVerifieeEssai& AEcole) {
         // The account is reached through the pupil, so its rightful kind is known: the closure
         // expects GConnex_Eleves, against the GConnex_Resp planted here.
         const uint32_t compte =
             AEcole.Table<TXiEleve>().Donnees(EleveDeRang(AEcole, 3)).NumeroAuthentifiant;
         Changer<TXiAuthentifiant>(AEcole, compte, [](TypeAuthentifiant& A) {
           A.GenreConnexion = GConnex_Resp;
           // A second wrong field on the same row, forced in by the cast. The report is only
           // searched for the text about GenreConnexion, but the closure requires both fields to
           // be mended.
           A.GenreModifMDP = static_cast<TypeModificationMotDePasse>(9);
         });
         return std::pair{std::string("> Auhtentifiant incorrecte (GenreConnexion)"),
                          std::function<void()>([&AEcole, compte] {
                            const TypeAuthentifiant& ligne =
                                AEcole.Table<TXiAuthentifiant>().Donnees(compte);
                            EXPECT_EQ(ligne.GenreConnexion, GConnex_Eleves);
                            EXPECT_EQ(ligne.GenreModifMDP, TMMDP_Initialisation);
                          })};
       }},
      {"DateDeMotDePasseLointaine",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t compte =
             AEcole.Table<TXiEleve>().Donnees(EleveDeRang(AEcole, 4)).NumeroAuthentifiant;
         // Taken before the planting to serve as the lower bound. The mended date is the moment of
         // the correction, which the test cannot know exactly, so the closure accepts whatever
         // lies between this instant and its own.
         const TDateTime avant = TUtilitaireDateTime::Maintenant();
         Changer<TXiAuthentifiant>(AEcole, compte,
                                   [&](TypeAuthentifiant& A) { A.DateModifMDP = avant + 400000; });
         return std::pair{std::string("> Auhtentifiant avec valeurs incohérentes"),
                          std::function<void()>([&AEcole, compte, avant] {
                            const TDateTime date =
                                AEcole.Table<TXiAuthentifiant>().Donnees(compte).DateModifMDP;
                            EXPECT_GE(date, avant);
                            EXPECT_LE(date, TUtilitaireDateTime::Maintenant());
                          })};
       }},
      {"AbsencesChevauchees",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t eleve = EleveDeRang(AEcole, 5);
         // Both absences get the same pupil and the same reason, leaving their places as the only
         // difference between them.
         auto absence = [&](uint32_t ADebut, uint32_t AFin) {
           return Rangee<TXiAbsenceEleve>(AEcole, [&](TypeAbsenceEleve& A) {
             A.NumeroEleve = eleve;
             A.NumeroMotif = AEcole.Table<TXiMotifAbsenceEleve>().MotifNonEncoreConnu();
             A.PlaceDebut = ADebut;
             A.PlaceFin = AFin;
           });
         };
         // The two absences share the places 3005 to 3010. The first is expected to absorb the
         // second: it becomes 3000 to 3020, the union of both, and the second row disappears. Had
         // they not overlapped, there would be nothing to merge.
         const uint32_t premiere = absence(3000, 3010);
         const uint32_t seconde = absence(3005, 3020);
         // The table alone cannot delete an absence that has a follow-up:
         // only the one kept has its own.
         Rangee<TXiSuiviAbsenceRetard>(AEcole, [premiere](TypeSuiviAbsenceRetard& A) {
           A.NumeroElement = premiere;
           A.GenreAbsenceRetard = GAR_Absence;
         });
         return std::pair{std::string("> 1 absence(s) chevauche(nt) l'absence courante."),
                          std::function<void()>([&AEcole, premiere, seconde] {
                            auto& absences = AEcole.Table<TXiAbsenceEleve>();
                            EXPECT_EQ(absences.Donnees(premiere).PlaceFin, 3020u);
                            EXPECT_FALSE(absences.ArticleExiste(seconde));
                          })};
       }},
      {"PublicDUnEleveDisparu",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t eleve = EleveDeRang(AEcole, 6);
         // The news item and the event are real rows, left with default contents, so that the
         // publics below have a valid parent and their only broken reference is NumeroPublic.
         const uint32_t actualite =
             Rangee<TXiInternetInfosDiverses>(AEcole, [](TypeInternetInfosDiverses&) {});
         const uint32_t evenement =
             Rangee<TXiInternetEvenement>(AEcole, [](TypeInternetEvenement&) {});
         // Created with a real pupil first; only the number is spoiled afterwards. The kind of
         // public stays that of a pupil, which is what makes 777777 a reference to a missing
         // pupil.
         const uint32_t nouvelle = Rangee<TXiInternetRelationActualitePublic>(
             AEcole, [&](TypeInternetRelationActualitePublic& A) {
               A.NumeroInternetActualite = actualite;
               A.GenrePublic = InternetPublic_Eleve;
               A.NumeroPublic = eleve;
             });
         const uint32_t rendezVous = Rangee<TXiInternetRelationEvenementPublic>(
             AEcole, [&](TypeInternetRelationEvenementPublic& A) {
               A.NumeroInternetEvenement = evenement;
               A.GenrePublic = InternetPublic_Eleve;
               A.NumeroPublic = eleve;
             });
         // The pupil's public of the news names a row that has gone.
         Changer<TXiInternetRelationActualitePublic>(
             AEcole, nouvelle,
             [](TypeInternetRelationActualitePublic& A) { A.NumeroPublic = 777777; });
         Changer<TXiInternetRelationEvenementPublic>(
             AEcole, rendezVous,
             [](TypeInternetRelationEvenementPublic& A) { A.NumeroPublic = 777777; });
         // The news audience goes; an event's audience of pupils is never looked at.
         return std::pair{
             std::string("TVerificateurPublicDInternetRelationActualitePublic_>"
                         "TXiInternetRelationActualitePublic>" +
                         std::to_string(nouvelle) + "> NumeroPublic incorrect"),
             std::function<void()>([&AEcole, nouvelle, rendezVous] {
               // The two publics carry the same fault but have opposite outcomes, so a change that
               // widened the check to events would fail here.
               EXPECT_FALSE(
                   AEcole.Table<TXiInternetRelationActualitePublic>().ArticleExiste(nouvelle));
               EXPECT_TRUE(
                   AEcole.Table<TXiInternetRelationEvenementPublic>().ArticleExiste(rendezVous));
             })};
       }},
      {"CiviliteDeProfesseurDisparue",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t professeur = *AEcole.Table<TXiProfesseur>().ListeNumeros().begin();
         Changer<TXiProfesseur>(AEcole, professeur,
                                [](TypeProfesseur& A) { A.NumeroCivilite = 777777; });
         return std::pair{
             std::string("TXiProfesseur : (null_ok) NumeroCivilite -> TXiCivilite - "
                         "Modification article effectuée"),
             std::function<void()>([&AEcole, professeur] {
               // A reference allowed to be null is reset to 0 and the teacher is kept. The row has
               // to survive, since the service planted for an assessment further down takes the
               // first teacher too.
               EXPECT_EQ(AEcole.Table<TXiProfesseur>().Donnees(professeur).NumeroCivilite, 0u);
             })};
       }},
      {"DisciplineDeMatiereDisparue",
       [](TEcoleVerifieeEssai& AEcole) {
         // Ends on the last subject that is not the empty one, which is left out on purpose. If
         // the school had no other, the number would stay 0 and there would be no row to spoil.
         uint32_t matiere = 0;
         for (uint32_t numero : AEcole.Table<TXiMatiere>().ListeNumeros())
           if (numero != AEcole.Table<TXiMatiere>().MatiereVide()) matiere = numero;
         Changer<TXiMatiere>(AEcole, matiere, [](TypeMatiere& A) { A.NumeroDiscipline = 777777; });
         return std::pair{std::string("TXiMatiere : (null_ok) NumeroDiscipline -> TXiDiscipline - "
                                      "Modification article effectuée"),
                          std::function<void()>([&AEcole, matiere] {
                            EXPECT_EQ(AEcole.Table<TXiMatiere>().Donnees(matiere).NumeroDiscipline,
                                      0u);
                          })};
       }},
      {"LienDevoirHorsDeLaClasseDeLEleve",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t eleve = EleveDeRang(AEcole, 0);
         const TypeRelationRessourceEleve sienne =
             AEcole.Table<TXiRelationRessourceEleve>().Donnees(RelationDe(AEcole, eleve));
         // Takes the last class that is not the pupil's. The school needs at least two classes,
         // otherwise this stays 0 and no foreign service can be made.
         uint32_t autre = 0;
         for (uint32_t classe : AEcole.Table<TXiClasse>().ListeNumeros())
           if (classe != sienne.NumeroRessource) autre = classe;
         // Makes a service for a class, with its level link and its grading period. Both calls use
         // the same subject and the same teacher, so the class is the only thing that sets the two
         // services apart.
         auto service = [&AEcole](uint32_t AClasse) {
           LierNiveauEtMetaMatiere(AEcole, AClasse,
                                   *AEcole.Table<TXiMatiere>().ListeNumeros().begin());
           const uint32_t cree = Rangee<TXiService>(AEcole, [&](TypeService& A) {
             A.GenreService = GS_Matiere;
             A.NumeroMatiere = *AEcole.Table<TXiMatiere>().ListeNumeros().begin();
             A.NumeroProfesseur = *AEcole.Table<TXiProfesseur>().ListeNumeros().begin();
             A.NumeroClasse = AClasse;
             // Makes the service its own father. This reads Ident inside the lambda, so Rangee
             // must have numbered the row before calling it.
             A.IdentServicePere = A.Ident;
           });
           // Graded over the whole year.
           Rangee<TXiRelationPeriodeNotationService>(AEcole,
                                                     [&](TypeRelationPeriodeNotationService& A) {
                                                       A.NumeroService = cree;
                                                       A.PeriodeActive = true;
                                                     });
           return cree;
         };
         const uint32_t propre = service(sienne.NumeroRessource);
         const uint32_t etranger = service(autre);
         // Dated one after the start of the membership, so that the pupil is already in the class
         // when the assessment takes place.
         const uint32_t devoir = Rangee<TXiDevoir>(AEcole, [&](TypeDevoir& A) {
           A.NumeroService = propre;
           A.DateDevoir = sienne.DateDebut + 1;
         });
         // The mark is what ties the pupil to the assessment. The pupil belongs to the class of
         // propre, while the link below leads to a service of another class, hence the
         // incoherence.
         Rangee<TXiNoteDEleve>(AEcole, [&](TypeNoteDEleve& A) {
           A.NumeroDevoir = devoir;
           A.NumeroEleve = eleve;
           A.Note = 1200;
         });
         const uint32_t lien =
             Rangee<TXiRelationDevoirService>(AEcole, [&](TypeRelationDevoirService& A) {
               A.NumeroDevoir = devoir;
               A.NumeroService = etranger;
             });
         // An assessment is always linked to its own service.
         Rangee<TXiRelationDevoirService>(AEcole, [&](TypeRelationDevoirService& A) {
           A.NumeroDevoir = devoir;
           A.NumeroService = propre;
         });
         return std::pair{
             ">TXiRelationDevoirService>" + std::to_string(lien) +
                 "> NumeroService incohérent\r\nSuppression article effectuée",
             std::function<void()>([&AEcole, lien, devoir, propre] {
               // Only the foreign link must go. The assessment has to stay on its own service,
               // which shows that the correction did not mend the mismatch by moving the
               // assessment.
               EXPECT_FALSE(AEcole.Table<TXiRelationDevoirService>().ArticleExiste(lien));
               EXPECT_EQ(AEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService, propre);
             })};
       }},
      {"RattachementDeServiceDeClasse",
       [](TEcoleVerifieeEssai& AEcole) {
         const uint32_t classe = *AEcole.Table<TXiClasse>().ListeNumeros().begin();
         const uint32_t matiere = *AEcole.Table<TXiMatiere>().ListeNumeros().begin();
         // Another teacher than the other planted services', whose key it would take.
         uint32_t professeur = 0;
         // Ends on the last teacher listed, whereas the assessment's services take the first. They
         // differ only if the school has at least two teachers.
         for (uint32_t numero : AEcole.Table<TXiProfesseur>().ListeNumeros()) professeur = numero;
         LierNiveauEtMetaMatiere(AEcole, classe, matiere);
         const uint32_t service = Rangee<TXiService>(AEcole, [&](TypeService& A) {
           A.GenreService = GS_Matiere;
           A.NumeroMatiere = matiere;
           A.NumeroProfesseur = professeur;
           A.NumeroClasse = classe;
           A.IdentServicePere = A.Ident;
           // The service names itself as its attachment although it is nobody's part. Only this
           // field is expected to return to 0.
           A.IdentServiceRattachement = A.Ident;
         });
         return std::pair{
             ">TXiService>" + std::to_string(service) +
                 "> Le service possède un service de rattachement alors qu'il n'est pas un "
                 "service partie.\r\nModification article effectuée",
             std::function<void()>([&AEcole, service] {
               EXPECT_EQ(AEcole.Table<TXiService>().Donnees(service).IdentServiceRattachement, 0u);
             })};
       }},
      {"NombreDeFilsDeServicePrevisionnel",
       [](TEcoleVerifieeEssai& AEcole) {
         // A previsional class is made here for the service to belong to, with an identifier drawn
         // from the school.
         TypeClassePrev classe{AEcole.NouvelIdentBrut(), "3A prev", 0};
         const uint32_t classePrev = AEcole.Table<TXiClassePrev>().TCustomXi::Creer(&classe);
         const uint32_t pere =
             Rangee<TXiServicePrevisionnel>(AEcole, [&](TypeServicePrevisionnel& A) {
               A.EstPere = true;
               A.NombreDeFils = 2;
               A.NumeroClassePrev = classePrev;
               A.NumeroMatiere = *AEcole.Table<TXiMatiere>().ListeNumeros().begin();
               A.NumeroPonderation = AEcole.Table<TXiPonderation>().PonderationParDefaut();
             });
         // The service becomes its own father once its number is known. It claims 2 sons, but no
         // other row names it as father, so the mended count is 0: a father does not count itself.
         Changer<TXiServicePrevisionnel>(
             AEcole, pere, [pere](TypeServicePrevisionnel& A) { A.NumeroServicePere = pere; });
         Rangee<TXiRelationServicePrevisionnelMatiereMEF>(
             AEcole, [&](TypeRelationServicePrevisionnelMatiereMEF& A) {
               A.NumeroServicePrev = pere;
               A.NumeroRelationMatiereMEF = 1;
             });
         return std::pair{
             "Nombre de fils incohérent pour le ServicePrevisionnel numéro " +
                 std::to_string(pere) + "\r\nModification article effectuée",
             std::function<void()>([&AEcole, pere] {
               EXPECT_EQ(AEcole.Table<TXiServicePrevisionnel>().Donnees(pere).NombreDeFils, 0u);
             })};
       }},
  };
  return fautes;
}

TEST(VerificationBaseMrv, OneRunFindsAndMendsEveryPlantedFaultASecondAddsNothing) {
  TEcoleVerifieeEssai ecole(4, 6);
  std::vector<std::pair<std::string, std::function<void()>>> plantees;
  // Every fault is in place before the single run, so the corrections must also work side by side.
  // The results are kept in the order of the list, which lets the loop below pair names and checks
  // by index.
  for (const TFaute& faute : Fautes()) plantees.push_back(faute.Planter(ecole));
  const std::string rapport = Verifier(ecole, KTesterEtCorriger);
  for (size_t rang = 0; rang < plantees.size(); ++rang) {
    SCOPED_TRACE(Fautes()[rang].Nom);
    EXPECT_THAT(rapport, HasSubstr(plantees[rang].first));
    // Runs after the report is complete, because the closure looks at the row as the correction
    // left it.
    plantees[rang].second();
  }
  // Taken after mending, not before planting, since corrections do not restore the original rows.
  // An empty second report and an equal image show that no correction causes a new fault or undoes
  // another one.
  const TImageBase corrigee = TImageBase::De(ecole);
  EXPECT_EQ(Verifier(ecole, KTesterEtCorriger), "");
  EXPECT_TRUE(TImageBase::De(ecole) == corrigee);
}

TEST(VerificationBaseMrv, WithoutCorrectionItReportsAndChangesNothing) {
  TEcoleVerifieeEssai ecole(4, 6);
  // The returned texts and closures are dropped: they describe mended rows, and nothing is mended
  // in this test.
  for (const TFaute& faute : Fautes()) faute.Planter(ecole);
  const TImageBase plantee = TImageBase::De(ecole);
  const std::string rapport = Verifier(ecole, 0x4C);
  // The common beginning of the texts of the first two faults, enough to prove that the run did
  // find something.
  EXPECT_THAT(rapport, HasSubstr("La relation possède au moins une borne"));
  // The word that closes the expected correction sentences, such as "Modification article
  // effectuée"; its absence shows that the report claims no correction.
  EXPECT_THAT(rapport, testing::Not(HasSubstr("effectuée")));
  EXPECT_TRUE(TImageBase::De(ecole) == plantee);
}

TEST(VerificationBaseMrv, TheBasesObjectCorrectsOnlyWhenTheReadSaysSo) {
  TEcoleVerifieeEssai ecole(4, 6);
  Fautes()[0].Planter(ecole);
  const TRef<IVerifiable> verifiable = CreerVerificationBaseMrv(*ecole.FBase, true);
  EXPECT_TRUE(verifiable->GetVerificationFinLecture());
  // The order matters: the pass without correction leaves the fault in place for the second one.
  // The other way round, the fault would be mended first and the last pass would have nothing to
  // report.
  for (const bool corriger : {false, true}) {
    const TImageBase avant = TImageBase::De(ecole);
    TRef<IErreur> erreur;
    VerifierFinLecture(
        verifiable->GetVerificationFinLecture(),
        [&](IOptionsVerification& AOptions) {
          // Each call gathers its findings in its own error and returns it; VerifierFinLecture is
          // what turns them into the outer error, under its heading.
          TRef<IErreur> sienne;
          verifiable->Verifier(&AOptions, sienne);
          return sienne;
        },
        TReglagesVerificationFinLecture{corriger}, erreur);
    EXPECT_THAT(Messages(erreur), HasSubstr("ERREURS VERIFICATIONS FIN LECTURE"));
    // The images must be equal when corriger is false and must differ when it is true, so a
    // correction that silently did nothing fails too.
    EXPECT_EQ(TImageBase::De(ecole) == avant, !corriger);
  }
}

}  // namespace
}  // namespace calvane
