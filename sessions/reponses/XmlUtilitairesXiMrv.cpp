/*
 * Builds the text shown for one row of a school table, given the row's number. A macro writes the
 * constructor and StrLibelle of the builders that need only their own table, and the staff builder
 * is written by hand because it also looks into a second table. People's names pass through
 * NomEtPrenomXmlUtilitaire, which settles between the full first name and its initial. The
 * builders hold references to their tables, so a table must outlive its builder.
 */
#include "sessions/reponses/XmlUtilitairesXiMrv.h"

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/salles/TableMrv_Salle.h"

namespace calvane {

// With "NOM" and "Paul" the result is "NOM Paul", or "NOM P." when AInitiale is true.
std::string NomEtPrenomXmlUtilitaire(const std::string& ANom, const std::string& APrenom,
                                     bool AInitiale) {
  // Without a first name the name stands alone, with no trailing space and no lone full stop.
  if (APrenom.empty()) return ANom;
  if (!AInitiale) return ANom + " " + APrenom;
  // The first letter of the first name, whole UTF-8 character.
  size_t taille = 1;
  // Bytes of the form 10xxxxxx continue a UTF-8 character. For "Élodie" (C3 89 6C ...) taille goes
  // from 1 to 2 on 89 and stops at 6C, giving "É."; cutting after one byte would leave invalid
  // UTF-8.
  while (taille < APrenom.size() && (static_cast<unsigned char>(APrenom[taille]) & 0xC0) == 0x80)
    ++taille;
  return ANom + " " + APrenom.substr(0, taille) + ".";
}

// Expression is evaluated with "ligne" bound to the row, so it may name that table's own fields.
// Number 0 and a row that does not exist give an empty label, and this test must stay ahead of
// Donnees. A comma in Expression has to sit inside parentheses, or the preprocessor takes it for
// another argument.
#define CALVANE_XML_UTILITAIRE_XI_LIBELLE(NomClasse, ClasseTable, Expression) \
  NomClasse::NomClasse(ClasseTable& AXi, TIndexComparaison_* AIndex)          \
      : TXmlUtilitaireXiMrv(AXi, AIndex), FTable(AXi) {}                      \
  std::string NomClasse::StrLibelle(uint32_t ANumero) const {                 \
    if (ANumero == 0 || !FTable.ArticleExiste(ANumero)) return {};            \
    const auto& ligne = FTable.Donnees(ANumero);                              \
    return Expression;                                                        \
  }

// The last argument of NomEtPrenomXmlUtilitaire sets the form: teachers and internship tutors show
// an initial, while pupils, guardians and inspectors show the first name in full.
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiClasse, TXiClasse, ligne.Nom)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiGroupe, TXiGroupe, ligne.NomCALVANE)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiEleve, TXiEleve,
                                  NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenom, false))
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiResponsable, TXiResponsable,
                                  NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenoms, false))
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiProfesseur, TXiProfesseur,
                                  NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenom, true))
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiInspecteurPedagogique, TXiInspecteurPedagogique,
                                  NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenom, false))
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMatiere, TXiMatiere, ligne.Libelle)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiSalle, TXiSalle, ligne.Nom)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiNiveau, TXiNiveau, ligne.Libelle)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiEtablissement, TXiEtablissement, ligne.Nom)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiPilierDeCompetence, TXiPilierDeCompetence,
                                  ligne.Libelle)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMaitreDeStage, TXiMaitreDeStage,
                                  NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenoms, true))
// A discipline without a label of its own shows its name.
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiDiscipline, TXiDiscipline,
                                  ligne.Libelle.empty() ? ligne.Nom : ligne.Libelle)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMotifAbsenceEleve, TXiMotifAbsenceEleve,
                                  ligne.Libelle)
CALVANE_XML_UTILITAIRE_XI_LIBELLE(TXmlUtilitaireXiMotifRetard, TXiMotifRetard, ligne.Libelle)

#undef CALVANE_XML_UTILITAIRE_XI_LIBELLE

TXmlUtilitaireXiPersonnel::TXmlUtilitaireXiPersonnel(TXiPersonnel& AXi,
                                                     TXiFonctionPersonnel* AFonctions,
                                                     TIndexComparaison_* AIndex)
    : TXmlUtilitaireXiMrv(AXi, AIndex), FTable(AXi), FFonctions(AFonctions) {}

std::string TXmlUtilitaireXiPersonnel::StrLibelle(uint32_t ANumero) const {
  // Same rule as in the macro: no row, no label.
  if (ANumero == 0 || !FTable.ArticleExiste(ANumero)) return {};
  const TypePersonnel& ligne = FTable.Donnees(ANumero);
  std::string libelle = NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenom, true);
  TypeFonctionPersonnel fonction;
  // The order matters: the table of functions is optional, and "fonction" is looked at only once
  // it has been read. If one of the three tests fails the label stays "NOM P.", without empty
  // brackets.
  if (FFonctions && FFonctions->LireArticleSiExistant(ligne.NumeroFonction, fonction) &&
      !fonction.Nom.empty())
    libelle += " (" + fonction.Nom + ")";
  return libelle;
}

}  // namespace calvane
