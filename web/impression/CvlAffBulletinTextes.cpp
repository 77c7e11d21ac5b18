/*
 * Turns the figures of the current report-card display record into the strings printed on the
 * card. The functions that take a line index work on the block that is current in the record's
 * block table, so the caller makes a block current before asking for its texts. They find the line
 * by its index within that block, copy it and format one field; the general figures are read
 * straight from the record. A missing record, block or line gives an empty string. Reading a line
 * moves the current row of the line table, and nothing here puts it back.
 */
#include "web/impression/CvlAffBulletinTextes.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/texte/Format.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/CacheAffichageServices.h"
#include "web/impression/CvlAffBulletin.h"

namespace calvane {

namespace {

// Null unless the record and both its tables are there, so code holding a non-null result uses the
// two tables without testing them again.
TypeInfosAffichageBulletin* Infos() {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageBulletin || !infos->TableServiceNotation) return nullptr;
  return infos;
}

// 0 stands both for no usable record and for no current block; BlocCourant and Ligne stop on it.
uint32_t NumeroBlocCourant() {
  TypeInfosAffichageBulletin* infos = Infos();
  return infos ? infos->TableAffichageBulletin->Courant().NumeroArticleCourant() : 0;
}

std::optional<TypeAffichageBulletin> BlocCourant() {
  const uint32_t bloc = NumeroBlocCourant();
  // A non-zero block number proves that Infos() was not null, which is why the next line
  // dereferences it untested.
  if (bloc == 0) return std::nullopt;
  return Infos()->TableAffichageBulletin->Donnees(bloc);
}

// A copy: reading another line moves the current row.
std::optional<TypeServiceNotation> Ligne(uint32_t AIndice) {
  // The block number is read first because AccederLigneNotation looks for AIndice inside that
  // block. When it succeeds, the wanted line is the current row of the line table, and its number
  // is taken from there.
  const uint32_t bloc = NumeroBlocCourant();
  if (bloc == 0 || !AccederLigneNotation(AIndice, bloc)) return std::nullopt;
  TXiAffServiceNotation& lignes = *Infos()->TableServiceNotation;
  return lignes.Donnees(lignes.Courant().NumeroArticleCourant());
}

// Shifting halves the scale and rounds down: 2000 gives 1000, 25 gives 12. Without the calculation
// requests the half is 0.
TypeNote DemiBareme(TBaseXi& ABase) {
  const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  return calcul ? static_cast<TypeNote>(calcul->BaremeCalcul() >> 1) : 0;
}

// Whether the block is optional and the figure of its main line at most half the scale. The
// comparison is on the word, so that no special code is ever at or below the half.
bool FacultatifSousLaMoitie(TBaseXi& ABase, TypeNote (*AChamp)(const TypeServiceNotation&)) {
  const std::optional<TypeAffichageBulletin> bloc = BlocCourant();
  if (!bloc || !bloc->EstFacultatif) return false;
  const std::optional<TypeServiceNotation> principale = Ligne(0);
  return principale && AChamp(*principale) <= DemiBareme(ABase);
}

// In an optional block whose main line is at or below half the scale, the main line's figure goes
// in parentheses and the other lines are blank. With a scale of 20, a main line at 8 is printed in
// parentheses and its sub-lines show nothing; at 11 every line prints plainly. The test uses the
// same field as the one printed.
std::string NoteFacultative(TBaseXi& ABase, uint32_t AIndice,
                            TypeNote (*AChamp)(const TypeServiceNotation&)) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne) return {};
  const std::string texte = TexteNoteBulletin(ABase, AChamp(*ligne));
  if (!FacultatifSousLaMoitie(ABase, AChamp)) return texte;
  return AIndice == 0 ? "(" + texte + ")" : std::string();
}

// Class figures of an optional block disappear entirely, main line included, when the pupil's own
// average is at or below half the scale. The class figure itself plays no part in the test: a
// class average of 14 is hidden for a pupil at 8 out of 20.
std::string NoteClasse(TBaseXi& ABase, uint32_t AIndice,
                       TypeNote (*AChamp)(const TypeServiceNotation&)) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne) return {};
  const std::string texte = TexteNoteBulletin(ABase, AChamp(*ligne));
  return FacultatifSousLaMoitie(
             ABase, [](const TypeServiceNotation& ALigne) { return ALigne.MoyenneEleve; })
             ? std::string()
             : texte;
}

// The printed figures are the families': written the French way, as the pages show them.
constexpr std::string_view KSeparateurImprime = KParametresFormatFrancais.SeparateurDecimal;

// The number is written with a point and the first point is then swapped for the printed
// separator. A text without a point, as with 0 decimals, is returned unchanged.
std::string Decimales(double AValeur, int ADecimales) {
  char texte[48];
  std::snprintf(texte, sizeof texte, "%.*f", ADecimales, AValeur);
  std::string resultat = texte;
  if (const size_t point = resultat.find('.'); point != std::string::npos)
    resultat.replace(point, 1, KSeparateurImprime);
  return resultat;
}

// Narrow integer types are promoted by std::to_string, so a small count prints as digits and not
// as a character.
template <typename T>
std::string Entier(T AValeur) {
  return std::to_string(AValeur);
}

// The civility's abbreviation, a space and the name.
std::string NomCourtProfesseur(TBaseXi& ABase, uint32_t AProfesseur) {
  const TypeProfesseur& professeur = TableDeBase<TXiProfesseur>(ABase).ArticleOuDefaut(AProfesseur);
  return TableDeBase<TXiCivilite>(ABase).ArticleOuDefaut(professeur.NumeroCivilite).Nom + " " +
         professeur.Nom;
}

}  // namespace

// The base's own display settings write the grade when its requests are available; otherwise the
// plain conversion does. Either way a numeric grade ends up with the printed separator.
std::string TexteNoteBulletin(TBaseXi& ABase, TypeNote ANote) {
  const auto* visu = RequetesDeBaseMrv<TRequetesVisuCalculMoyenne>(ABase);
  std::string texte = visu ? visu->NoteEnChaine(ANote) : NoteEnTexte(ANote, false);
  // A special grade keeps its own text ("N.Not"); a value, the printed separator.
  if (!EstNoteNumerique(ANote)) return texte;
  // The separator to look for depends on which of the two conversions wrote the text above, so
  // both choices must stay in step.
  const std::string_view separateur = visu ? std::string_view(visu->SeparateurDecimal()) : ".";
  // An empty separator is ruled out because find would match it at position 0 and the printed
  // separator would be inserted before the first digit.
  if (const size_t position = texte.find(separateur);
      !separateur.empty() && position != std::string::npos)
    texte.replace(position, separateur.size(), KSeparateurImprime);
  return texte;
}

// Vide falls in the default case, so a line that does not exist, for which EvolutionLigne answers
// Vide, prints no sign.
std::string TexteSigneEvolution(TypeEvolution AEvolution) {
  switch (AEvolution) {
    case Hausse:
      return "+";
    case sTable:
      return "=";
    case Baisse:
      return "-";
    default:
      return {};
  }
}

// The subject is that of the main line's service.
std::string TexteMatiereBloc(TBaseXi& ABase, bool ALibelleLong) {
  const std::optional<TypeServiceNotation> ligne = Ligne(0);
  if (!ligne) return {};
  auto& services = TableDeBase<TXiService>(ABase);
  const TypeMatiere& matiere =
      TableDeBase<TXiMatiere>(ABase).ArticleOuDefaut(services.GetMatiere(ligne->NumeroService));
  // A long label made only of spaces or tabs counts as absent, and the ordinary label is used.
  if (ALibelleLong && matiere.LibelleLong.find_first_not_of(" \t") != std::string::npos)
    return matiere.LibelleLong;
  return matiere.Libelle;
}

// For a sub-service, NumeroMatiere is a key in the sub-subject table, not in the subject table;
// looking it up in the wrong one would print an unrelated label.
std::string TexteLibelleLigne(TBaseXi& ABase, uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne) return {};
  auto& services = TableDeBase<TXiService>(ABase);
  if (ligne->EstSousService)
    return TableDeBase<TXiSousMatiere>(ABase)
        .ArticleOuDefaut(services.ArticleOuDefaut(ligne->NumeroService).NumeroMatiere)
        .Libelle;
  return TableDeBase<TXiMatiere>(ABase).Libelle(services.GetMatiere(ligne->NumeroService));
}

// Starts from the service held by the block itself, not from a grade line, so it does not move the
// current line.
std::string TexteSurMatiereBloc(TBaseXi& ABase, bool AAvecMoyenne) {
  const std::optional<TypeAffichageBulletin> bloc = BlocCourant();
  if (!bloc) return {};
  std::string texte =
      TableDeBase<TXiSurMatiere>(ABase)
          .ArticleOuDefaut(
              TableDeBase<TXiService>(ABase).ArticleOuDefaut(bloc->NoService).NumeroSurMatiere)
          .Libelle;
  // The average needs both the caller's request and the block's own flag. It is written as it is,
  // without the parentheses of optional blocks.
  if (AAvecMoyenne && bloc->AffichageMoyenneRegroupement)
    texte += " " + TexteNoteBulletin(ABase, MoyenneRegroupement(ABase, bloc->RangRegroupement,
                                                                [](const auto& ALigne) {
                                                                  return ALigne.MoyenneEleve;
                                                                }));
  return texte;
}

// A volume that does not reach one whole unit prints nothing, and neither does any volume when no
// duration extension is registered.
std::string TexteVolumeHoraire(uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne || ligne->VolumeHoraire.EnNombreDUnites(1440) < 1) return {};
  const TRef<IOutilDuree> outil = TSingletonDictionnaireExtensions::Extension<IOutilDuree>();
  return outil ? outil->DureeEnChaine(ligne->VolumeHoraire) : std::string();
}

std::string TexteMoyenneEleve(TBaseXi& ABase, uint32_t AIndice) {
  return NoteFacultative(ABase, AIndice,
                         [](const TypeServiceNotation& ALigne) { return ALigne.MoyenneEleve; });
}

// Judged on the annual average alone: in an optional block on a scale of 20, a pupil at 9 for the
// period and 11 for the year has the first in parentheses and the second plain.
std::string TexteMoyenneAnnuelle(TBaseXi& ABase, uint32_t AIndice) {
  return NoteFacultative(ABase, AIndice,
                         [](const TypeServiceNotation& ALigne) { return ALigne.MoyenneAnnuelle; });
}

// AIndiceRappel counts from 1, while the array starts at 0. Each recall has its own lambda because
// NoteFacultative takes a plain function pointer, which a lambda capturing the index could not
// become.
std::string TexteRappelMoyenne(TBaseXi& ABase, uint32_t AIndice, uint32_t AIndiceRappel) {
  if (AIndiceRappel == 1)
    return NoteFacultative(
        ABase, AIndice, [](const TypeServiceNotation& ALigne) { return ALigne.RappelMoyenne[0]; });
  if (AIndiceRappel == 2)
    return NoteFacultative(
        ABase, AIndice, [](const TypeServiceNotation& ALigne) { return ALigne.RappelMoyenne[1]; });
  return {};
}

std::string TexteMoyenneClasse(TBaseXi& ABase, uint32_t AIndice) {
  return NoteClasse(ABase, AIndice,
                    [](const TypeServiceNotation& ALigne) { return ALigne.MoyenneClasse; });
}

std::string TexteMoyenneInf(TBaseXi& ABase, uint32_t AIndice) {
  return NoteClasse(ABase, AIndice,
                    [](const TypeServiceNotation& ALigne) { return ALigne.MoyenneInf; });
}

std::string TexteMoyenneSup(TBaseXi& ABase, uint32_t AIndice) {
  return NoteClasse(ABase, AIndice,
                    [](const TypeServiceNotation& ALigne) { return ALigne.MoyenneSup; });
}

// Points are printed for subject services only. When the average is a special grade, its text
// takes the place of the points.
std::string TexteNbPoints(TBaseXi& ABase, uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne || !TableDeBase<TXiService>(ABase).EstUnServiceDeMatiere(ligne->NumeroService))
    return {};
  if (EstNoteNumerique(ligne->MoyenneEleve)) return Decimales(ligne->NbPointsEleve, 1);
  return TexteNoteBulletin(ABase, ligne->MoyenneEleve);
}

// A negative value means no credits to show, whereas 0 is printed; the total in TexteTotalECTS is
// blank at 0.
std::string TexteNbECTS(uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne || ligne->NbECTSEleve < 0) return {};
  return TXiRelationPeriodeNotationService::TexteECTS(ligne->NbECTSEleve, KSeparateurImprime);
}

TypeEvolution EvolutionLigne(uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  return ligne ? ligne->Evolution : Vide;
}

std::string TexteEvolution(uint32_t AIndice) {
  return TexteSigneEvolution(EvolutionLigne(AIndice));
}

// Both bounds are included, so two ranges sharing a bound count an average on it twice: with 8, 10
// and 12, the ranges 8 to 10 and 10 to 12 each give 2. Special grades are not counted. An existing
// line with no match prints 0.
std::string TexteRepartition(uint32_t AIndice, TypeNote ABas, TypeNote AHaut) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne) return {};
  uint32_t nombre = 0;
  for (TypeNote moyenne : ligne->TableauDesMoyennesEleves)
    if (EstNoteNumerique(moyenne) && moyenne >= ABas && moyenne <= AHaut) ++nombre;
  return Entier(nombre);
}

std::string TexteCoefficient(uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  return ligne ? NoteEnTexte(ligne->Coeff, false, KSeparateurImprime) : std::string();
}

// Blank when the class had no assessment. A class card shows the class count alone; a pupil's card
// shows his count over the class's, such as 3/5.
std::string TexteNbDevoirs(uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne || ligne->NbDevoirsClasse == 0) return {};
  if (Infos()->AffichageBulletinClasse) return Entier(ligne->NbDevoirsClasse);
  return Entier(ligne->NbDevoirsEleve) + "/" + Entier(ligne->NbDevoirsClasse);
}

// Rank 0 means unranked and prints nothing. The number carries no ordinal ending here, unlike the
// general rank.
std::string TexteClassement(uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne || ligne->ClassementEleve == 0) return {};
  return Entier(ligne->ClassementEleve);
}

std::string TexteProfesseurLigne(TBaseXi& ABase, uint32_t AIndice) {
  const std::optional<TypeServiceNotation> ligne = Ligne(AIndice);
  if (!ligne) return {};
  return NomCourtProfesseur(ABase, ligne->NoProfesseur);
}

// TableauDesProfs holds ranks counted from 1 in the list given by ProfesseursParRang, not record
// numbers. Sorting brings duplicates together for unique to remove, so ranks 3, 1, 3 print teacher
// 1 then teacher 3, each name followed by a space.
std::string TexteProfesseursBloc(TBaseXi& ABase) {
  const std::optional<TypeAffichageBulletin> bloc = BlocCourant();
  if (!bloc) return {};
  std::vector<uint32_t> rangs(bloc->TableauDesProfs.begin(), bloc->TableauDesProfs.end());
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  const std::vector<uint32_t> professeurs = ProfesseursParRang(TableDeBase<TXiProfesseur>(ABase));
  std::string texte;
  // A rank of 0 or beyond the list is skipped; 0 would otherwise wrap round in the subtraction
  // below.
  for (uint32_t rang : rangs)
    if (rang >= 1 && rang <= professeurs.size())
      texte += NomCourtProfesseur(ABase, professeurs[rang - 1]) + " ";
  return texte;
}

// The general figures do not go through Infos(), so they print even when the record has no block
// or line table.
std::string TexteMoyenneGenerale(TBaseXi& ABase) {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  return infos ? TexteNoteBulletin(ABase, infos->MoyenneGeneraleNetteEleve) : std::string();
}

std::string TexteMoyenneGeneraleClasse(TBaseXi& ABase) {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  return infos ? TexteNoteBulletin(ABase, infos->MoyenneGeneraleNetteClasse) : std::string();
}

std::string TexteMoyenneGeneraleAnnuelle(TBaseXi& ABase) {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  return infos ? TexteNoteBulletin(ABase, infos->MoyenneGeneraleAnnuelleEleve) : std::string();
}

// Recalls are numbered 1 and 2; the bounds test keeps the index within 0 and 1.
std::string TexteRappelMoyenneGenerale(TBaseXi& ABase, uint32_t AIndiceRappel) {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || AIndiceRappel < 1 || AIndiceRappel > 2) return {};
  return TexteNoteBulletin(ABase, infos->RappelMoyenneGeneraleeEleve[AIndiceRappel - 1]);
}

std::string TexteEvolutionGenerale() {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  return infos ? TexteSigneEvolution(infos->EvolutionGenerale) : std::string();
}

// Unlike a line's rank, this one takes its French ordinal ending: 1 gives 1er, 2 gives 2ème.
std::string TexteClassementGeneral() {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return {};
  const uint32_t rang = infos->ClassementGeneralEleve;
  return Entier(rang) + (rang == 1 ? "er" : rang > 1 ? "ème" : "");
}

// A total of zero or less is left blank.
std::string TexteTotalPoints() {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || infos->NbTotalPointsEleve <= 0) return {};
  return Decimales(infos->NbTotalPointsEleve, 1);
}

std::string TexteTotalECTS() {
  const TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || infos->NbTotalECTSEleve <= 0) return {};
  return TXiRelationPeriodeNotationService::TexteECTS(infos->NbTotalECTSEleve, KSeparateurImprime);
}

}  // namespace calvane
