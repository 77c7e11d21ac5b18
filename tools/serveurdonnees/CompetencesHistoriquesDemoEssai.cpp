/*
 * Seeds the demonstration base with two evaluations dated in the year before the current one, and
 * with the rights and levels needed to show them. The rows it builds on are looked up by name or
 * code first, and nothing is written until they have been found. The teacher's profile and the
 * pillar's row are then changed in place, and a level and a subject are added. Last, a local
 * function writes an evaluation, its link to the competence and the pupil's result, each row
 * holding the number of the one before. Rows are added without a search for earlier ones, so a
 * second call on the same base adds them again.
 */
#include "tools/serveurdonnees/CompetencesHistoriquesDemoEssai.h"

#include <cstdint>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The first row of the table whose field AChamp holds AValeur; 0 when none.
template <class X, class F>
uint32_t PremiereLigne(X& ATable, F AChamp, const std::string& AValeur) {
  // The comparison is exact, case included, and the first match in the order of ListeNumeros wins.
  // The caller reads 0 as "no such row".
  for (const uint32_t numero : ATable.ListeNumeros().Items())
    if (ATable.Donnees(numero).*AChamp == AValeur) return numero;
  return 0;
}

}  // namespace

void AjouterCompetencesHistoriquesDemo(TBaseXiMrv& ABase) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& competences = TableDeBase<TXiCompetence>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(ABase);
  const uint32_t lea = PremiereLigne(eleves, &TypeEleve::Nom, "PETIT");
  const uint32_t dupont = PremiereLigne(professeurs, &TypeProfesseur::Nom, "DUPONT");
  const uint32_t maths = PremiereLigne(matieres, &TypeMatiere::Libelle, "MATHEMATIQUES");
  const uint32_t calcul = PremiereLigne(competences, &TypeCompetence::CodeReference, "M3.1");
  const uint32_t classe = PremiereLigne(classes, &TypeClasse::Nom, "4A");
  uint32_t acquis = 0;
  // The loop runs on after a match, so with several levels of this origin the last one listed is
  // kept, unlike PremiereLigne, which stops at the first.
  for (const uint32_t numero : niveaux.ListeNumeros().Items())
    if (niveaux.Donnees(numero).OrigineCreation == OCNDA_Acquis) acquis = numero;
  // This test stands before the first write, so a base that lacks one of the six rows is left as
  // it was, not half filled.
  if (lea == 0 || dupont == 0 || maths == 0 || calcul == 0 || classe == 0 || acquis == 0) return;
  // DUPONT's profile opens the class grid.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  const uint32_t numeroProfil = professeurs.Donnees(dupont).NumeroAutorisation;
  // A teacher without a profile row does not stop the rest: the rights are skipped and the
  // evaluations are still added.
  if (profils.ArticleExiste(numeroProfil)) {
    // The row is copied, changed and written back, so its other rights keep their values.
    TypeAutorisationProfesseur profil = profils.Donnees(numeroProfil);
    profil.AutInternet.AutCompetence.AccesBilanClasse = true;
    profil.AutInternet.AutCompetence.SaisirPilier3 = true;
    profils.Modifier(numeroProfil, profil);
  }
  // The maths pillar of stage 3 is official, read-only as an imported referential's, so that its
  // domain is validated as a whole without a flag of its own.
  auto& paliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(ABase);
  const uint32_t officielle =
      paliersPiliers.ChercherRelation(competences.GetPalier(calcul), competences.GetPilier(calcul));
  // 0 means that no row relates this stage to this pillar; there is then nothing to mark.
  if (officielle != 0) {
    TypeRelationPalierPilierDeCompetence ligne = paliersPiliers.Donnees(officielle);
    ligne.LectureSeule = true;
    paliersPiliers.Modifier(officielle, ligne);
  }
  // A level of the school's own, made after "Acquis" and shown before it.
  TypeNiveauDAcquisition fragile = niveaux.NouvelArticle();
  fragile.Libelle = "Fragile";
  fragile.Abreviation = "F";
  // The place in the list comes from Ordre, not from the order of creation.
  fragile.Ordre = 0;
  fragile.ActifPour = {tGVC_Evaluation, tGVC_Item, tGVC_Competence};
  niveaux.Creer(fragile);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "PHYSIQUE-CHIMIE";
  matiere.Code = "PHCH";
  const uint32_t physique = matieres.Creer(matiere);

  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate(), annee, mois, jour);
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(ABase);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(ABase);
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(ABase);
  // Captures by reference, which holds because it is called only within this function, while the
  // tables and numbers found above are alive.
  const auto evaluation = [&](uint32_t AMatiere, const char* ALibelle) {
    TypeEvaluationHistorique ligne = historiques.NouvelArticle();
    ligne.IdentifiantGUID = TGUID::Nouveau();
    ligne.GenreIndividu = GIA_Professeur;
    ligne.NumeroIndividu = dupont;
    ligne.Libelle = ALibelle;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroNiveau = classes.NumeroNiveau(classe);
    // The year is that of the base's first date, less one: a first date in September 2024 gives 12
    // March 2023.
    ligne.DateValidation = EncoderDate(annee - 1, 3, 12);
    TypeRelationEvaluationSousItem lien = liens.NouvelArticle();
    lien.GenreEvaluation = tGE_EvaluationHistorique;
    // The evaluation is created here because the link needs its number; in the same way the link
    // is created before the result that refers to it.
    lien.NumeroEvaluation = historiques.Creer(ligne);
    lien.NumeroCompetence = calcul;
    lien.NumeroElementPilierDeCompetence =
        competences.Donnees(calcul).NumeroElementPilierDeCompetence;
    TypeRelationEvaluationEleve resultat;
    resultat.NumeroRelationEvaluationSousItem = liens.Creer(lien);
    resultat.NumeroEleve = lea;
    resultat.NumeroNiveauDAcquisition = acquis;
    resultat.DateEvaluation = ligne.DateValidation;
    resultats.Creer(resultat);
  };
  evaluation(maths, "Calcul mental de l'an dernier");
  // Same competence, pupil and level as the first call; the subject and the label are what set the
  // two evaluations apart.
  evaluation(physique, "Mesures de l'an dernier");
}

}  // namespace calvane
