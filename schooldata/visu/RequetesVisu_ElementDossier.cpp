/*
 * Presents the entries of a pupil's file, which may be absences, late arrivals, sanctions,
 * messages and so on. An entry row holds a kind and the number of a record in the table of that
 * kind; the methods read the row, switch on the kind and hand that number to the matching
 * formatter in FSources. Labels, count words and colours come from arrays indexed by kind, so
 * their order must follow the kinds. A missing row gives an empty text, or white for a colour.
 */
#include "schooldata/visu/RequetesVisu_ElementDossier.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_Communication.h"
#include "schooldata/visu/RequetesVisu_ConvocationVieScolaire.h"
#include "schooldata/visu/RequetesVisu_Dispense.h"
#include "schooldata/visu/RequetesVisu_Punition.h"
#include "schooldata/visu/RequetesVisu_Retard.h"
#include "schooldata/visu/RequetesVisu_Sanction.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

// Packs red in the low byte, then green, then blue: (255, 153, 51) gives 0x3399FF. Each part must
// stay within 0 to 255, or it would spill into its neighbour.
constexpr TColor CouleurRVBVisu(int32_t ARouge, int32_t AVert, int32_t ABleu) {
  return ARouge | (AVert << 8) | (ABleu << 16);
}

// By kind, from GE_Absence to GE_PassageInfirmerie.
constexpr std::array kCouleursElementsVisu{
    CouleurRVBVisu(245, 222, 179), CouleurRVBVisu(218, 222, 255), CouleurRVBVisu(204, 255, 153),
    CouleurRVBVisu(255, 153, 51),  CouleurRVBVisu(255, 51, 51),   CouleurRVBVisu(204, 255, 255),
    CouleurRVBVisu(193, 3, 247),   CouleurRVBVisu(218, 255, 239), CouleurRVBVisu(249, 223, 234),
    CouleurRVBVisu(0, 153, 51)};

// The labels of the file's glossary: the kinds 0 to 6, then the two correspondence words.
constexpr std::array kLibellesGenresElementsVisu{
    TChaineRessource{"RequetesVisu_ElementDossier_Absence", 99550, "Absence"},
    TChaineRessource{"RequetesVisu_ElementDossier_Retard", 99551, "Retard"},
    TChaineRessource{"RequetesVisu_ElementDossier_Dispense", 99552, "Dispense"},
    TChaineRessource{"RequetesVisu_ElementDossier_Punition", 99553, "Punition"},
    TChaineRessource{"RequetesVisu_ElementDossier_Sanction", 99554, "Sanction"},
    TChaineRessource{"RequetesVisu_ElementDossier_Communication", 99555, "Communication"},
    TChaineRessource{"RequetesVisu_ElementDossier_ConvocationVS", 99556,
                     "Convocation vie scolaire"},
    TChaineRessource{"RequetesVisu_ElementDossier_Correspondance", 99557, "Correspondance"},
    TChaineRessource{"RequetesVisu_ElementDossier_CorrespondanceRecue", 99558,
                     "Correspondance (réception)"}};

// Singular then plural of the kinds 0 to 6.
constexpr std::array kMotsNombresElementsVisu{
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_absence", 99560, "absence"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_absences", 99561, "absences"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_retard", 99562, "retard"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_retards", 99563, "retards"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_dispense", 99564, "dispense"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_dispenses", 99565, "dispenses"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_punition", 99566, "punition"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_punitions", 99567, "punitions"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_sanction", 99568, "sanction"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_sanctions", 99569, "sanctions"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_correspondance", 99570, "correspondance"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_correspondances", 99571, "correspondances"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_convocation", 99572, "convocation VS"},
    TChaineRessource{"RequetesVisu_ElementDossier_Nombre_convocations", 99573, "convocations VS"}};

// The spaces belong to the words, so that callers can join them to dates directly. MotElementVisu
// is called with the rank in this array, so the order matters.
constexpr std::array kMotsElementsVisu{
    TChaineRessource{"RequetesVisu_ElementDossier_Du", 99574, "Du "},
    TChaineRessource{"RequetesVisu_ElementDossier_Au", 99575, " au "},
    TChaineRessource{"RequetesVisu_ElementDossier_Le", 99576, "Le "},
    TChaineRessource{"RequetesVisu_ElementDossier_Sursis", 99577, "sursis"}};

// The rank is not checked: callers must keep it within 0 to 8, where 0 to 6 are kinds and 7 and 8
// the correspondence words.
std::string LibelleGenreElementVisu(size_t ARang) {
  return ChaineRessource(kLibellesGenresElementsVisu[ARang]);
}
std::string MotElementVisu(size_t ARang) {
  return ChaineRessource(kMotsElementsVisu[ARang]);
}

}  // namespace

// Declares the three string arrays; a new array of strings in this file needs its own line here.
void EnregistrerRequetesVisu_ElementDossier() {
  DeclarerChainesRessources(kLibellesGenresElementsVisu);
  DeclarerChainesRessources(kMotsNombresElementsVisu);
  DeclarerChainesRessources(kMotsElementsVisu);
}

// Shared entry point of the methods that take an entry number. The pointer may be null, and
// callers test it before reading the kind.
const TypeElementDossier* TRequetesVisuElementDossier::Ligne(uint32_t AElement) const {
  return LigneVisu(FSources.Elements, AElement);
}

bool TRequetesVisuElementDossier::EstCorrespondanceRecue(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  // The kind is tested first because NumeroElement refers to a message only for GE_Communication;
  // for another kind the same number would designate an unrelated record.
  return element && element->GenreElement == GE_Communication &&
         FSources.Communications.EstRecue(element->NumeroElement);
}

TColor TRequetesVisuElementDossier::CouleurElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  if (!element) return CouleurRVBVisu(255, 255, 255);
  // The colour array covers ten kinds, three more than the labels, so the bound is its own size
  // and not GE_ConvocationVS.
  return element->GenreElement < kCouleursElementsVisu.size()
             ? kCouleursElementsVisu[element->GenreElement]
             : CouleurRVBVisu(255, 255, 255);
}

std::string TRequetesVisuElementDossier::CommentaireElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  if (!element) return {};
  // The number of the record in the table of its kind, not to be confused with AElement, the
  // number of the entry itself.
  const uint32_t numero = element->NumeroElement;
  switch (element->GenreElement) {
    case GE_Dispense:
      return FSources.VisuDispenses.CommentaireDispense(numero);
    case GE_Punition:
      return FSources.VisuPunitions.CirconstancePunition(numero);
    case GE_Sanction:
      return FSources.VisuSanctions.CirconstancesSanction(numero);
    case GE_Communication:
      return FSources.VisuCommunications.CommentaireCommunication(numero);
    case GE_ConvocationVS:
      return FSources.VisuConvocations.CommentaireConvocation(numero);
    // Absences and late arrivals end here too: they show no comment.
    default:
      return {};
  }
}

std::string TRequetesVisuElementDossier::DateElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  if (!element) return {};
  const uint32_t numero = element->NumeroElement;
  switch (element->GenreElement) {
    case GE_Absence:
      // Gives "Du ", the start, " au " and the end.
      return MotElementVisu(0) + FSources.VisuAbsences.DateDebutAbsence(numero) +
             MotElementVisu(1) + FSources.VisuAbsences.DateFinAbsence(numero);
    case GE_Retard:
      // The date of a late arrival stands alone, with no "Le " before it.
      return FSources.VisuRetards.DateRetard(numero, false);
    case GE_Dispense: {
      // The exemption row is read directly here, since both its dates are needed. The null test
      // avoids a "Du" and "au" with no dates around them.
      const TypeDispense* dispense = LigneVisu(FSources.Dispenses, numero);
      if (!dispense) return {};
      return MotElementVisu(0) + DateLongueVisu(dispense->DateDebut) + MotElementVisu(1) +
             DateLongueVisu(dispense->DateFin);
    }
    case GE_Punition:
      return MotElementVisu(2) + FSources.VisuPunitions.DateDemandePunition(numero);
    case GE_Sanction:
      return MotElementVisu(2) + FSources.VisuSanctions.DateDemandeSanction(numero);
    case GE_Communication:
      return MotElementVisu(2) + FSources.VisuCommunications.DateCommunication(numero);
    case GE_ConvocationVS:
      return MotElementVisu(2) + FSources.VisuConvocations.DateConvocation(numero);
    default:
      return {};
  }
}

std::string TRequetesVisuElementDossier::AbreviationElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  // Kinds above GE_ConvocationVS have a colour but no label; without this test, rank 7 would fetch
  // a correspondence word instead.
  if (!element || element->GenreElement > GE_ConvocationVS) return {};
  // The labels start with an ASCII capital.
  return LibelleGenreElementVisu(element->GenreElement).substr(0, 1);
}

std::string TRequetesVisuElementDossier::InterlocuteurElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  // Only messages have a correspondent; the other kinds give an empty text.
  if (!element || element->GenreElement != GE_Communication) return {};
  return FSources.VisuCommunications.InterlocuteurCommunication(element->NumeroElement);
}

std::string TRequetesVisuElementDossier::DetailElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  if (!element) return {};
  const uint32_t numero = element->NumeroElement;
  switch (element->GenreElement) {
    case GE_Absence:
    case GE_Retard:
    case GE_Dispense:
      // These kinds have no finer detail to show, so their label stands in.
      return LibelleGenreElementVisu(element->GenreElement);
    case GE_Punition:
      return FSources.VisuPunitions.NaturePunition(numero);
    case GE_Sanction: {
      std::string texte = FSources.VisuSanctions.NatureSanction(numero) + " " +
                          FSources.VisuSanctions.DureeSanction(numero);
      const std::string sursis = FSources.VisuSanctions.SursisSanction(numero, true);
      // The suspended part is added only when there is one: a nature "N", a duration "3 j" and a
      // suspended "1 j" give "N 3 j sursis 1 j".
      if (!sursis.empty()) texte = Formater("%s %s %s", {texte, MotElementVisu(3), sursis});
      return texte;
    }
    case GE_Communication:
      return FSources.VisuCommunications.MediaCommunication(numero);
    case GE_ConvocationVS: {
      std::string texte = FSources.VisuConvocations.EvenementsConvocation(numero);
      // A convocation without events falls back on the label of its kind.
      return texte.empty() ? LibelleGenreElementVisu(GE_ConvocationVS) : texte;
    }
    default:
      return {};
  }
}

// Joins a prefix for the kind and the text of DetailElement with " - ". Absences, late arrivals
// and exemptions give an empty text, as their detail is already the label.
std::string TRequetesVisuElementDossier::LibelleElement(uint32_t AElement) const {
  const TypeElementDossier* element = Ligne(AElement);
  if (!element) return {};
  std::string prefixe;
  switch (element->GenreElement) {
    case GE_Punition:
    case GE_Sanction:
    case GE_ConvocationVS:
      prefixe = LibelleGenreElementVisu(element->GenreElement);
      break;
    case GE_Communication:
      // Rank 8 is the word for received correspondence, 7 the general one.
      prefixe = LibelleGenreElementVisu(EstCorrespondanceRecue(AElement) ? 8 : 7);
      break;
    default:
      return {};
  }
  return prefixe + " - " + DetailElement(AElement);
}

std::string TRequetesVisuElementDossier::LibelleNombre(uint8_t AGenre, int32_t ANombre) {
  if (AGenre > GE_ConvocationVS) return {};
  // Each kind owns two neighbouring words, singular at 2 * AGenre and plural just after. Kind 1
  // with 3 takes rank 2 + 1 = 3 and gives "3 retards"; 0 and 1 both take the singular, as in "0
  // retard".
  const std::string mot = ChaineRessource(kMotsNombresElementsVisu[2 * AGenre + (ANombre > 1)]);
  // An empty word gives an empty text, so that the number never stands alone.
  return mot.empty() ? mot : std::to_string(ANombre) + " " + mot;
}

std::string TRequetesVisuElementDossier::LibelleNombrePourEleve(uint8_t AGenre,
                                                                uint32_t AEleve) const {
  // LibelleNombre makes the same test, but only after the count; testing here avoids the cast and
  // the count for a kind without words.
  if (AGenre > GE_ConvocationVS) return {};
  return LibelleNombre(AGenre, FSources.RequetesElements.NombreEvenementsDEleve(
                                   static_cast<TypeGenreElementDossier>(AGenre), AEleve));
}

std::string TRequetesVisuElementDossier::LibelleGenre(uint8_t AGenre) {
  if (AGenre > GE_ConvocationVS) return {};
  // Messages take the general correspondence word, since a kind alone does not tell sent from
  // received.
  return LibelleGenreElementVisu(AGenre == GE_Communication ? 7 : AGenre);
}

}  // namespace calvane
