/*
 * Converts course labels to and from their stored record and makes sure that the built-in labels
 * exist. The texts of those labels sit in one table whose row order gives each label its origin
 * number. InstancierTableStockee adds the stored table, then attaches to the in-memory one a
 * manager that looks up, corrects or creates each built-in label from these texts and protects it.
 * The strings are declared separately, through EnregistrerRuzTableMrv_EtiquetteCours.
 */
#include "storage/tables/cours/RuzTableMrv_EtiquetteCours.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// By origin 1 to 17: the reason, the teacher, class and room labels, the code.
constexpr std::array<std::array<TChaineRessource, 5>, 17> kTextesEtiquettesCours = {{
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonMotAdm", 89010, "motif administratif"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfMotAdm", 89011, "Abs administrative"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseMotAdm", 89012, "Prof. absent"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleMotAdm", 89013, "Prof. absent"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeMotAdm", 89014, "AB"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonMotPerso", 89015, "motif personnel"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfMotPerso", 89016, "Abs personnelle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseMotPerso", 89017, "Prof. absent"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleMotPerso", 89018, "Prof. absent"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeMotPerso", 89019, "AB"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonMotAcco", 89020, "motif accompagnateur"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfMotAcco", 89021, "Accompagnement"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseMotAcco", 89022, "Prof. absent"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleMotAcco", 89023, "Prof. absent"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeMotAcco", 89024, "AB"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonAbsClasse", 89025, "Absence de classe"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfAbsClasse", 89026, "Classe absente"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseAbsClasse", 89027, "Absente"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleAbsClasse", 89028, "Classe absente"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeAbsClasse", 89029, "AB"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonAnnuleParConseil", 89030, "Conseil de classe"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfAnnuleParConseil", 89031, "Conseil de classe"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseAnnuleParConseil", 89032, "Conseil de classe"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleAnnuleParConseil", 89033, "Conseil de classe"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeAnnuleParConseil", 89034, "CC"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonCA", 89035, "Annulation de séance"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfCA", 89036, "Cours annulé"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseCA", 89037, "Cours annulé"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleCA", 89038, "Cours annulé"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeCA", 89039, "CA"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonDP", 89040, "Déplacement de séance"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfDP", 89041, "Cours déplacé"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseDP", 89042, "Cours déplacé"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleDP", 89043, "Cours déplacé"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeDP", 89044, "DP"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonEXC", 89045, "Création d'une séance"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfEXC", 89046, "Exceptionnel"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseEXC", 89047, "Exceptionnel"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleEXC", 89048, "Exceptionnel"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeEXC", 89049, "EX"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonMN", 89050, "Maintien de séance"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfMN", 89051, "Cours maintenu"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseMN", 89052, "Cours maintenu"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleMN", 89053, "Cours maintenu"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeMN", 89054, "MN"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonMD", 89055, "Modification de séance"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfMD", 89056, "Cours modifié"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseMD", 89057, "Cours modifié"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleMD", 89058, "Cours modifié"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeMD", 89059, "MD"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonPM", 89060, "Permanence"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfPM", 89061, "Permanence"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClassePM", 89062, "Permanence"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSallePM", 89063, "Permanence"},
      {"RuzTableMrv_EtiquetteCours_RS_CodePM", 89064, "PM"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonRP", 89065, "Remplacement"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfRP", 89066, "Remplacement"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseRP", 89067, "Remplacement"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleRP", 89068, "Remplacement"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeRP", 89069, "RP"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonAutre", 89070, "Autres"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfAutre", 89071, "?"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseAutre", 89072, "?"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleAutre", 89073, "?"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeAutre", 89074, "?"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonReporte", 89075, "Reporté"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfReporte", 89076, "Reporté"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseReporte", 89077, "Reporté"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleReporte", 89078, "Reporté"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeReporte", 89079, "RT"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonReport", 89080, "Report"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfReport", 89081, "Report"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseReport", 89082, "Report"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleReport", 89083, "Report"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeReport", 89084, "RT"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonReservationSalle", 89085, "Réservation de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfReservationSalle", 89086, "Réservation de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseReservationSalle", 89087,
       "Réservation de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleReservationSalle", 89088, "Réservation de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeReservationSalle", 89089, "RS"}}},
    {{{"RuzTableMrv_EtiquetteCours_RS_RaisonChangementSalle", 89090, "Changement de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleProfChangementSalle", 89091, "Changement de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleClasseChangementSalle", 89092, "Changement de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_LibelleSalleChangementSalle", 89093, "Changement de salle"},
      {"RuzTableMrv_EtiquetteCours_RS_CodeChangementSalle", 89094, "CS"}}},
}};

}  // namespace

// A label refers to no other table, so there is no Ident to resolve and the error parameter is
// left unnamed.
void TRuzEtiquetteCours::RuzVersArticle(const TypeRuzEtiquetteCours& ARuz,
                                        TypeEtiquetteCours& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // The origin is stored as a plain number. Existing bases hold these numbers, so renumbering the
  // enumeration would change the meaning of their labels.
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationEtiquetteCours>(ARuz.OrigineCreation);
  AArticle.Raison = ARuz.Raison;
  AArticle.Code = ARuz.Code;
  // In memory the texts form an array indexed by resource kind; the record has one named field per
  // kind. Reordering the enumeration therefore does not disturb stored labels, but a sixth kind
  // would need a new field and a line in both conversions.
  AArticle.Libelles[Professeur] = ARuz.Libelles.Professeur;
  AArticle.Libelles[Groupe] = ARuz.Libelles.Groupe;
  // Qualified because this class hierarchy also has a member function Classe(), which would hide
  // the enumerator of the same name.
  AArticle.Libelles[TypeGenreRessource::Classe] = ARuz.Libelles.Classe;
  AArticle.Libelles[PartieDivision] = ARuz.Libelles.PartieDivision;
  AArticle.Libelles[Salle] = ARuz.Libelles.Salle;
}

// Mirrors RuzVersArticle field by field. Texts held for a kind other than these five are not
// written, so they would not survive a save.
void TRuzEtiquetteCours::ArticleVersRuz(const TypeEtiquetteCours& AArticle,
                                        TypeRuzEtiquetteCours& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Raison = AArticle.Raison;
  ARuz.Code = AArticle.Code;
  ARuz.Libelles.Professeur = AArticle.Libelles[Professeur];
  ARuz.Libelles.Groupe = AArticle.Libelles[Groupe];
  ARuz.Libelles.Classe = AArticle.Libelles[TypeGenreRessource::Classe];
  ARuz.Libelles.PartieDivision = AArticle.Libelles[PartieDivision];
  ARuz.Libelles.Salle = AArticle.Libelles[Salle];
}

// May be run again on a base that already has its labels: those found are not created twice, and a
// reason that already matches is not rewritten. With ACreationInterdite set, neither a change of
// reason nor a creation is attempted, but labels that are found are still protected.
void TGestionnaireArticlesInitiauxEtiquetteCours::CreerArticlesSysteme(bool ACreationInterdite) {
  for (uint8_t rang = 0; rang < kTextesEtiquettesCours.size(); ++rang) {
    // Origins start at 1, so rank 0 is origin 1 and rank 16 is origin 17. Rank 5, for example,
    // gives origin 6, "Annulation de séance" with code "CA". A row inserted in the middle of the
    // table would shift the origin of those after it, so new rows belong at the end.
    const auto origine = static_cast<TypeOrigineCreationEtiquetteCours>(rang + 1);
    const auto& textes = kTextesEtiquettesCours[rang];
    const std::string raison = ChaineRessource(textes[0]);
    // A result of 0 means that no label has this origin.
    uint32_t etiquette = FTable.GetNumeroStd(origine);
    // Remembered before the second look-up overwrites etiquette, because only a label found by its
    // origin may have its reason rewritten below.
    const bool parOrigine = etiquette != 0;
    // Avoids a second label with the same reason. If no label has origin 11 but one is called
    // "Permanence", that one is taken; its origin, code and texts stay as they are.
    if (!parOrigine) etiquette = FTable.EtiquetteDeRaison(raison);
    // The tests run from left to right, and ArticleExiste has to come before Donnees so that no
    // row is read for a number that does not exist. The last test spares a modification when the
    // reason is already right.
    if (parOrigine && !ACreationInterdite && FTable.ArticleExiste(etiquette) &&
        FTable.Donnees(etiquette).Raison != raison) {
      try {
        // Works on a copy of the full row, so the code and the labels by kind keep their present
        // values and only the reason changes.
        TypeEtiquetteCours modifiee = FTable.Donnees(etiquette);
        modifiee.Raison = raison;
        FTable.Modifier(etiquette, modifiee);
      } catch (const std::exception&) {
        // The label keeps the reason a user gave it.
      }
    }
    // Reached with 0 only when both look-ups failed. If creation is forbidden, the label simply
    // stays missing.
    if (etiquette == 0 && !ACreationInterdite) {
      // The exception is caught inside the loop so that one label that cannot be created does not
      // prevent the following ones from being handled.
      try {
        TypeEtiquetteCours nouvelle = FTable.NouvelArticle();
        // Setting the origin is what lets the next run find this label through GetNumeroStd, even
        // if its reason has been changed meanwhile.
        nouvelle.OrigineCreation = origine;
        nouvelle.Raison = raison;
        nouvelle.Code = ChaineRessource(textes[4]);
        // Teacher, class and room texts can differ: for origin 4 the teacher reads "Classe
        // absente" and the class "Absente". Groupe and PartieDivision have no text in the table
        // and keep what NouvelArticle gave them.
        nouvelle.Libelles[Professeur] = ChaineRessource(textes[1]);
        nouvelle.Libelles[TypeGenreRessource::Classe] = ChaineRessource(textes[2]);
        nouvelle.Libelles[Salle] = ChaineRessource(textes[3]);
        etiquette = FTable.Creer(nouvelle);
      } catch (const std::exception&) {
        // With 0, the protection below is skipped for the label that could not be made.
        etiquette = 0;
      }
    }
    // Common to the three ways of getting a label: by origin, by reason or by creation. It also
    // applies after a failed change of reason, since etiquette is still valid then.
    if (etiquette != 0) FTable.ProtegerEtiquette(etiquette);
  }
}

TRuzXi* InstancierTableStockee(const TXiEtiquetteCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiEtiquetteCours;
  // There is only one stored form, so unlike some other tables the base's version is not
  // consulted.
  TRuzXi* table = ARuzBase.AjouterTable<TRuzEtiquetteCours, X>(APremiereVersion, ANom);
  // The pointer form of dynamic_cast gives null both for a missing table and for one of another
  // class; in either case no manager is attached and the stored table is returned all the same.
  // The manager keeps a reference to the in-memory table, which therefore has to outlive it.
  if (auto* etiquettes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(*etiquettes));
  return table;
}

void EnregistrerRuzTableMrv_EtiquetteCours() {
  // Declares one row at a time, five strings for each of the 17 origins, 85 in all. A row added to
  // the table is picked up here without further change.
  for (const auto& textes : kTextesEtiquettesCours) DeclarerChainesRessources(textes);
}

}  // namespace calvane
