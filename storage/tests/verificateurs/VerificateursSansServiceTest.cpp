// A correction whose service is not in the base's list is reported as failed,
// and leaves the fault where it is.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Classe.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"
#include "storage/verificateurs/VerificateurMrv_Groupe.h"
#include "storage/verificateurs/VerificateurMrv_Professeur.h"

namespace calvane {
namespace {

using essai::Changer;
using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

uint32_t UneClasse(TEcoleVerifieeEssai& AEcole) {
  auto& classes = AEcole.Table<TXiClasse>();
  for (uint32_t classe : classes.ListeNumeros())
    if (classe != classes.ClasseBidon()) return classe;
  return 0;
}

uint32_t NouveauGroupe(TEcoleVerifieeEssai& AEcole, const std::string& ANomZAV) {
  auto& groupes = AEcole.Table<TXiGroupe>();
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.Ident = AEcole.NouvelIdentBrut();
  groupe.NomZAV = ANomZAV;
  groupe.NomCALVANE = "Groupe " + ANomZAV;
  return groupes.TCustomXi::Creer(&groupe);
}

uint32_t UnProfesseur(TEcoleVerifieeEssai& AEcole) {
  return AEcole.Table<TXiProfesseur>().ListeNumeros().GetVal(0);
}

template <class V>
std::string VerifierTable(TEcoleVerifieeEssai& AEcole) {
  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<V>(*AEcole.FBase, *options, mere);
  return Messages(mere);
}

struct TCasSansService {
  const char* Nom;
  const char* Service;
  // Plants the fault, runs the check and returns its report and the
  // description of the finding that must precede the failure.
  std::function<std::string(TEcoleVerifieeEssai&, std::string&)> Verifier;
  // Whether the fault is still in the base.
  std::function<bool(TEcoleVerifieeEssai&)> FauteRestee;
  friend void PrintTo(const TCasSansService& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }
};

class VerificateursSansService : public testing::TestWithParam<TCasSansService> {};

TEST_P(VerificateursSansService, TheCorrectionIsReportedAsImpossibleAndTheFaultStays) {
  const TCasSansService& cas = GetParam();
  TEcoleVerifieeEssai ecole(3, 2);
  std::string constat;
  const std::string rapport = cas.Verifier(ecole, constat);
  EXPECT_THAT(rapport, HasSubstr(constat + "\r\nCorrection impossible : service " +
                                 cas.Service + " absent"));
  EXPECT_TRUE(cas.FauteRestee(ecole));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateursSansService,
    testing::Values(
        TCasSansService{
            "NomDeClasse", "IServiceClasse",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              auto& classes = AEcole.Table<TXiClasse>();
              TypeClasse classe = classes.Donnees(UneClasse(AEcole));
              classe.Ident = AEcole.NouvelIdentBrut();
              classe.Nom = "6Z ";
              const std::string numero = std::to_string(classes.TCustomXi::Creer(&classe));
              AConstat = "Le nom de la classe numéro " + numero + " contient des espaces";
              return VerifierTable<TVerificateurClasse>(AEcole);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              return AEcole.Table<TXiClasse>().ClasseDeNom("6Z ") != 0;
            }},
        TCasSansService{
            "NomDeGroupe", "IServiceGroupe",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              const std::string numero = std::to_string(NouveauGroupe(AEcole, " 4B"));
              AConstat = "Le NomZAV du groupe numéro " + numero + " contient des espaces";
              return VerifierTable<TVerificateurGroupe>(AEcole);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              return AEcole.Table<TXiGroupe>().GroupeDeNomZav(" 4B") != 0;
            }},
        TCasSansService{
            "GenreNotationDeGroupe", "IServiceGroupe",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              const uint32_t classe = UneClasse(AEcole);
              const uint32_t groupe = NouveauGroupe(AEcole, "G1");
              TypeRelationGroupeComposante composante{AEcole.NouvelIdentBrut(), groupe, classe,
                                                      Classe};
              AEcole.Table<TXiRelationGroupeComposante>().TCustomXi::Creer(&composante);
              auto& groupes = AEcole.Table<TXiGroupe>();
              TypeGroupe ligne = groupes.Donnees(groupe);
              ligne.GenreNotation =
                  AEcole.Table<TXiClasse>().Donnees(classe).GenreNotation == Annuelle
                      ? Trimestrielle
                      : Annuelle;
              groupes.TCustomXi::Modifier(groupe, &ligne);
              AConstat = "GenreNotationCalculee incorrect du groupe numéro " +
                         std::to_string(groupe);
              TRef<IErreur> mere;
              TVerificateurGroupe::VerifierGenreNotationCalculee(*AEcole.FBase, mere);
              return Messages(mere);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              auto& groupes = AEcole.Table<TXiGroupe>();
              const uint32_t groupe = groupes.GroupeDeNomZav("G1");
              return groupes.Donnees(groupe).GenreNotation !=
                     AEcole.Table<TXiClasse>().Donnees(UneClasse(AEcole)).GenreNotation;
            }},
        TCasSansService{
            "DomaineFrequences", "IServiceGestionFrequences",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              auto& annee = ParametresDeBase<TParametresAnnee>(*AEcole.FBase);
              // Weeks past those of the courses, so that only this check sees them.
              const TypeDomaine communes =
                  essai::SemainesBaseXiMrv(41, 52) * annee.GetDomaineFrequence(QZ1);
              annee.SetDomaineFrequence(QZ2, annee.GetDomaineFrequence(QZ2) + communes);
              AConstat = "Erreur domaine fréquences : " + communes.ToString() +
                         " est à la fois Qz1 et Qz2";
              return VerifierTable<TVerificateurCours>(AEcole);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              auto& annee = ParametresDeBase<TParametresAnnee>(*AEcole.FBase);
              return !(annee.GetDomaineFrequence(QZ1) * annee.GetDomaineFrequence(QZ2)).EstVide();
            }},
        TCasSansService{
            "NomDEleve", "IServiceEleve",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              const uint32_t eleve = AEcole.Table<TXiEleve>().ListeNumeros().GetVal(0);
              Changer<TXiEleve>(AEcole, eleve, [](TypeEleve& A) { A.Nom = " DURAND"; });
              AConstat = "Le nom ou prénom de l'élève numéro " + std::to_string(eleve) +
                         " contient des espaces";
              return VerifierTable<TVerificateurEleve>(AEcole);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              auto& eleves = AEcole.Table<TXiEleve>();
              return eleves.Donnees(eleves.ListeNumeros().GetVal(0)).Nom == " DURAND";
            }},
        TCasSansService{
            "NomDeProfesseur", "IServiceProfesseur",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              const uint32_t professeur = UnProfesseur(AEcole);
              Changer<TXiProfesseur>(AEcole, professeur,
                                     [](TypeProfesseur& A) { A.Nom = "DURAND "; });
              AConstat = "Le nom ou prénom du professeur numéro " + std::to_string(professeur) +
                         " contient des espaces";
              return VerifierTable<TVerificateurProfesseur>(AEcole);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              return AEcole.Table<TXiProfesseur>().Donnees(UnProfesseur(AEcole)).Nom == "DURAND ";
            }},
        TCasSansService{
            "NumeroIndividuDeProfesseur", "IServiceProfesseur",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              const uint32_t professeur = UnProfesseur(AEcole);
              Changer<TXiProfesseur>(AEcole, professeur,
                                     [](TypeProfesseur& A) { A.NumeroIndividu = "4242"; });
              AConstat =
                  "NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " +
                  std::to_string(professeur);
              return VerifierTable<TVerificateurProfesseur>(AEcole);
            },
            [](TEcoleVerifieeEssai& AEcole) {
              return AEcole.Table<TXiProfesseur>().Donnees(UnProfesseur(AEcole)).NumeroIndividu ==
                     "4242";
            }},
        TCasSansService{
            "PeriodesDeClasse", "IServiceRelationPeriodeNotationClasse",
            [](TEcoleVerifieeEssai& AEcole, std::string& AConstat) {
              // A period no class is linked to: every class lacks it.
              auto& periodes = AEcole.Table<TXiPeriodeNotation>();
              TypePeriodeNotation periode = periodes.NouvelArticle();
              periode.Ident = AEcole.NouvelIdentBrut();
              periode.Libelle = "Période sans classe";
              periodes.TCustomXi::Creer(&periode);
              const std::string classe = std::to_string(UneClasse(AEcole));
              AConstat = "RelationPeriodeNotationClasse manquante pour la classe " + classe +
                         " sur 1 période(s))";
              TRef<IErreur> mere;
              TVerificateurClasse::VerifierRelationPeriodeNotationClasse(*AEcole.FBase, mere);
              const std::string rapport = Messages(mere);
              // Nothing was completed, so nothing may claim it.
              EXPECT_THAT(rapport, testing::Not(HasSubstr("Complétion des périodes")));
              return rapport;
            },
            [](TEcoleVerifieeEssai& AEcole) {
              auto& relations = AEcole.Table<TXiRelationPeriodeNotationClasse>();
              const auto periodes = AEcole.Table<TXiPeriodeNotation>().ListeNumeros();
              const uint32_t periode = periodes.GetVal(periodes.Count() - 1);
              return relations.ChercherParClasseEtPeriode(UneClasse(AEcole), periode) == 0;
            }}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
