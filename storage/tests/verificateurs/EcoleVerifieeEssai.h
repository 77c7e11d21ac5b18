#pragma once

// The generated demo school with what the course services keep on every
// course and that the generator leaves out: the calendar periods, the father
// of each course and the links of children, the distribution of fathers, the
// week choice and the weeks of each placed course over its periods and
// fortnight, fathers without the parts of their class, an account of each
// pupil's own, each teacher's status, constraints and accounts. The checks find nothing in it until
// a fault is planted.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "storage/cadre/SerialiseurArticle.h"
#include "storage/tests/EcoleDemoEssai.h"

namespace calvane::essai {

// The size of the school a case that plants a fault builds for itself, as the
// checks mend the fault in place: five classes, the first with a father and
// its children, of three pupils. The checks of the full-size school find
// nothing in it once, in the cases that plant nothing.
inline constexpr int32_t kClassesEcoleFaute = 5;
inline constexpr int32_t kElevesEcoleFaute = 3;

class TEcoleVerifieeEssai : public TEcoleDemoEssai {
 public:
  TEcoleVerifieeEssai(int32_t AClasses, int32_t AEleves, uint32_t AGraine = 131)
      : TEcoleDemoEssai(AClasses, AEleves) {
    Enrichir(AGraine);
    auto& periodes = Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier annee = periodes.NouvelArticle();
    annee.OrigineCreation = OCPC_Pre_AnneeComplete;
    annee.Libelle = "Année complète";
    annee.DomainePeriode = TypeDomaine::Plein();
    periodes.DefinirPeriodeAnneeComplete(periodes.Creer(annee));
    // The weeks of the school's lessons.
    TypePeriodeCalendrier cours40 = periodes.NouvelArticle();
    cours40.Libelle = "Semaines de cours";
    cours40.DomainePeriode = SemainesBaseXiMrv(1, 40);
    periodes.Creer(cours40);
    auto& cours = Table<TXiCours>();
    auto& liens = Table<TXiRelationCours>();
    for (uint32_t numero : cours.ListeNumeros()) {
      TypeCours ligne = cours.Donnees(numero);
      ligne.ChoixSemaine = {S1, S2};
      if (ligne.Parente == CoursFils)
        liens.Creer(TypeRelationCours{0, ligne.NumeroCoursPere, numero});
      else
        ligne.NumeroCoursPere = numero;
      if (ligne.Parente == CoursPere) ligne.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      if (ligne.EstPlace()) ligne.DomaineCours = SemainesPlacees(ligne);
      cours.Modifier(numero, ligne);
    }
    // Every absence has its follow-up, as the absence service makes it.
    auto& suivis = Table<TXiSuiviAbsenceRetard>();
    for (uint32_t absence : Table<TXiAbsenceEleve>().ListeNumeros())
      if (suivis.NumerosDeSuivi(absence, GAR_Absence).empty()) {
        TypeSuiviAbsenceRetard suivi = suivis.NouvelArticle();
        suivi.Ident = NouvelIdentBrut();
        suivi.NumeroElement = absence;
        suivi.GenreAbsenceRetard = GAR_Absence;
        suivis.TCustomXi::Creer(&suivi);
      }
    // Each pupil holds an account of its own, in place of the one the
    // generator shares.
    auto& comptes = Table<TXiAuthentifiant>();
    auto& eleves = Table<TXiEleve>();
    for (uint32_t numero : eleves.ListeNumeros()) {
      TypeEleve eleve = eleves.Donnees(numero);
      for (const TypeGenreAuthentifiant genre : {GAut_Morvex, GAut_ENT}) {
        TypeAuthentifiant compte = comptes.NouvelArticle();
        compte.Login.Creer("eleve" + std::to_string(numero) + "-" + std::to_string(genre));
        compte.MotDePasse.Creer("mdp" + std::to_string(numero));
        compte.GenreAuthentifiant = genre;
        compte.GenreConnexion = GConnex_Eleves;
        (genre == GAut_Morvex ? eleve.NumeroAuthentifiant : eleve.NumeroAuthentifiantENT) =
            comptes.Creer(compte);
      }
      eleves.TCustomXi::Modifier(numero, &eleve);
    }
    // Each teacher holds what the teachers' service gives a new one: its
    // status, its constraints and an account of each kind it must have.
    auto& professeurs = Table<TXiProfesseur>();
    if (Table<TXiStatut>().StatutDefinitif() == 0) {
      TypeStatut definitif{NouvelIdentBrut(), OCST_Pre_Definitif, "Définitif", STP_Definitif};
      Table<TXiStatut>().TCustomXi::Creer(&definitif);
    }
    for (uint32_t numero : professeurs.ListeNumeros()) {
      TypeProfesseur professeur = professeurs.Donnees(numero);
      professeur.NumeroStatut = Table<TXiStatut>().StatutDefinitif();
      TypeContraintesProfesseur contraintes = Table<TXiContraintesProfesseur>().NouvelArticle();
      contraintes.Ident = NouvelIdentBrut();
      professeur.NumeroContraintes =
          Table<TXiContraintesProfesseur>().TCustomXi::Creer(&contraintes);
      for (const TypeGenreAuthentifiant genre : {GAut_Morvex, GAut_ENT, GAut_Dalvarin}) {
        TypeAuthentifiant compte = comptes.NouvelArticle();
        compte.Login.Creer("prof" + std::to_string(numero) + "-" + std::to_string(genre));
        compte.MotDePasse.Creer("mdp" + std::to_string(numero));
        compte.GenreAuthentifiant = genre;
        compte.GenreConnexion = GConnex_PersonnelProfs;
        (genre == GAut_Morvex ? professeur.NumeroAuthentifiant
         : genre == GAut_ENT  ? professeur.NumeroAuthentifiantENT
                              : professeur.NumeroAuthentifiantDalvarin) = comptes.Creer(compte);
      }
      professeurs.TCustomXi::Modifier(numero, &professeur);
    }
    for (uint32_t numero : comptes.ListeNumeros())
      if (comptes.NombreReferencements(numero) == 0) comptes.TCustomXi::Supprimer(numero);
    // A father holds its class, its children the parts.
    auto& ressources = Table<TXiRelationCoursRessource>();
    for (uint32_t pere : cours.NumerosCoursPeresNormaux())
      if (!ressources.NumerosDeCoursEtGenre(pere, Classe).empty())
        for (uint32_t lien : ressources.NumerosDeCoursEtGenre(pere, PartieDivision))
          ressources.TCustomXi::Supprimer(lien);
    // Each class has the subjects its courses teach it, as the general
    // parameters keep them.
    auto& classesMatieres = Table<TXiRelationClasseMatiere>();
    auto& parties = Table<TXiPartieDeClasse>();
    const uint32_t vide = Table<TXiMatiere>().MatiereVide();
    for (uint32_t numero : cours.NumerosCoursNormaux())
      for (TypeGenreRessource genre : {TypeGenreRessource::Classe, PartieDivision})
        for (uint32_t ressource :
             ressources.RessourcesDeCoursDeGenre(numero, genre, TypeDomaine::Plein())) {
          std::vector<uint32_t> matieres;
          Requetes<TRequetesCoursDeRessource>().MatieresDeCoursPourRessource(
              TypeDateEffet{}, numero, matieres, TypeDomaine::Plein(), true, ressource, genre);
          const uint32_t classe =
              genre == PartieDivision ? parties.NumeroClasse(ressource) : ressource;
          for (uint32_t matiere : matieres)
            if (matiere != vide && classesMatieres.ChercherRelation(classe, matiere) == 0)
              classesMatieres.Creer(TypeRelationClasseMatiere{0, classe, matiere, 0});
        }
  }

  // The weeks a placed course takes: the periods its potential weeks meet, on
  // the fortnight of its period.
  TypeDomaine SemainesPlacees(const TypeCours& ACours) {
    TypeDomaine periodes;
    Requetes<TRequetesDomaines>().DomaineDesPeriodesTouchees(ACours.DomainePotentiel,
                                                             ACours.NumeroCalendrier, periodes);
    const int32_t frequence = ACours.Periode == SemaineA   ? QZ1
                              : ACours.Periode == SemaineB ? QZ2
                                                           : H;
    return periodes * ParametresDeBase<TParametresAnnee>(*FBase).GetDomaineFrequence(frequence);
  }

  // The stored bytes of every row of table X, by number: two images differ
  // exactly when a row was made, changed or deleted.
  template <class X>
  std::map<uint32_t, std::string> Image() {
    auto& table = Table<X>();
    std::map<uint32_t, std::string> image;
    for (uint32_t numero : table.ListeNumeros()) {
      const auto& ligne = table.Donnees(numero);
      TMemoryStream flux;
      TBinaryFormatter formateur(flux);
      TSerialiseurArticle::De<std::decay_t<decltype(ligne)>>().Ecrire(formateur, &ligne);
      image.emplace(numero, std::string(flux.Octets()));
    }
    return image;
  }

  // A normal course of the school that is neither a father nor a child.
  uint32_t CoursSimpleNormal(int32_t ARang = 0) {
    auto& cours = Table<TXiCours>();
    for (uint32_t numero : cours.ListeNumeros()) {
      const TypeCours& ligne = cours.Donnees(numero);
      if (ligne.StatutCours == EnseignementNormal && ligne.Parente == CoursSimple && ARang-- == 0)
        return numero;
    }
    throw Exception("Aucun cours simple");
  }
  // A new sound course that nothing references, so that a check may delete it.
  uint32_t CoursSansLien() {
    const uint32_t numero = NouveauCours(kLundiBaseXiMrv + 10, SemainesBaseXiMrv(1, 40));
    ChangerCours(numero, [&](TypeCours& ACours) {
      ACours.ChoixSemaine = {S1, S2};
      ACours.Periode = SemaineQ;
      ACours.NumeroCoursPere = numero;
      ACours.DomaineCours = SemainesPlacees(ACours);
    });
    return numero;
  }
  // Written as an older base may hold it, past the reference checks of a change.
  template <class F>
  void ChangerCoursBrut(uint32_t ANumero, F AChangement) {
    TypeCours ligne = Cours(ANumero);
    AChangement(ligne);
    Table<TXiCours>().TCustomXi::Modifier(ANumero, &ligne);
  }
  // An ident no row holds, for rows written past the checks of a creation.
  uint32_t NouvelIdentBrut() { return ++FDernierIdentBrut; }
  TypeCours Cours(uint32_t ANumero) { return Table<TXiCours>().Donnees(ANumero); }
  template <class F>
  void ChangerCours(uint32_t ANumero, F AChangement) {
    TypeCours ligne = Cours(ANumero);
    AChangement(ligne);
    Table<TXiCours>().Modifier(ANumero, ligne);
  }

 private:
  uint32_t FDernierIdentBrut = 700000;
};

// A new row of table X filled by ARemplir, through the table alone; 0 when refused.
template <class X, class F>
uint32_t Rangee(TEcoleVerifieeEssai& AEcole, F ARemplir) {
  auto& table = AEcole.Table<X>();
  auto article = table.NouvelArticle();
  article.Ident = AEcole.NouvelIdentBrut();
  ARemplir(article);
  return table.TCustomXi::Creer(&article);
}

// Rewrites one row of table X through the table alone, as a fault planted
// behind the services' back.
template <class X, class F>
void Changer(TEcoleVerifieeEssai& AEcole, uint32_t ANumero, F AChangement) {
  auto ligne = AEcole.Table<X>().Donnees(ANumero);
  AChangement(ligne);
  AEcole.Table<X>().TCustomXi::Modifier(ANumero, &ligne);
}

}  // namespace calvane::essai
