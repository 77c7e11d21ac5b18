/*
 * Reads the competence reference from XML into plain structures, without touching any base. Both
 * entry points load a document under the same limits and pass its root to TLecteurCompetences,
 * which walks the tree once and counts elements as it goes. The two order parsers at the end
 * differ in what they do with bad text: one gives 0, the other raises.
 */
#include "storage/tables/competences/FichierCompetences.h"

#include <charconv>

#include "foundation/chemins/QSPath.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

// The depth limit also bounds the recursion of Parcourir and ChercherSousItems, which follow the
// nesting of the document.
TLimitesLectureXml LimitesCompetences() {
  TLimitesLectureXml limites;
  limites.FTailleMax = kTailleMaxFichierCompetences;
  limites.FProfondeurMax = kProfondeurMaxFichierCompetences;
  limites.FSansBlancs = true;
  return limites;
}

// Only the exact text "true" counts: "True", "1" or an absent attribute give false.
bool Vrai(const TNoeudXml& ANoeud, std::string_view ANom) {
  return ANoeud.Attribut(ANom) == "true";
}

// One instance serves one document, since the element count is never set back to zero.
class TLecteurCompetences {
 public:
  TypeFichierCompetences Lire(const TNoeudXml& ARacine) {
    TypeFichierCompetences fichier;
    Parcourir(ARacine, fichier);
    return fichier;
  }

 private:
  // Levels and pillars wherever they stand; a pillar's content is read by
  // its own steps and not searched again.
  void Parcourir(const TNoeudXml& ANoeud, TypeFichierCompetences& AFichier) {
    Compter();
    // The children of a level are still searched, so a pillar nested inside a level is found too.
    if (ANoeud.Nom() == "Palier") {
      AFichier.Paliers.push_back({ANoeud.Attribut("IDPalier"), ANoeud.Attribut("Libelle"),
                                  OrdreFichierCompetences(ANoeud.Attribut("Ordre")),
                                  ANoeud.Attribut("EquivalenceCadreEuropeen"),
                                  ANoeud.Attribut("IdLPC")});
    } else if (ANoeud.Nom() == "PilierDeCompetence") {
      AFichier.Piliers.push_back(LirePilier(ANoeud));
      return;
    }
    for (const TNoeudXml& fils : Elements(ANoeud)) Parcourir(fils, AFichier);
  }

  // Goes down three fixed levels of child elements. Each reference returned by emplace_back stays
  // valid while its children are filled, because its own vector grows again only on the next turn
  // of the same loop.
  TypePilierFichierCompetences LirePilier(const TNoeudXml& ANoeud) {
    TypePilierFichierCompetences pilier{ANoeud.Attribut("Code"),
                                        ANoeud.Attribut("Libelle"),
                                        ANoeud.Attribut("LibelleCourt"),
                                        OrdreFichierCompetences(ANoeud.Attribut("Ordre")),
                                        {}};
    for (const TNoeudXml& relationXml : Elements(ANoeud)) {
      Compter();
      TypeRelationFichierCompetences& relation = pilier.Relations.emplace_back();
      relation.IDPalier = relationXml.Attribut("IDPalier");
      relation.LectureSeule = Vrai(relationXml, "LectureSeule");
      relation.ReferenceBO = relationXml.Attribut("ReferenceBO");
      relation.IdLPC = relationXml.Attribut("IdLPC");
      relation.CodeNOTANET = relationXml.Attribut("CodeNOTANET");
      for (const TNoeudXml& elementXml : Elements(relationXml)) {
        Compter();
        TypeElementFichierCompetences& element = relation.Elements.emplace_back();
        element.Ordre = OrdreFichierCompetences(elementXml.Attribut("Ordre"));
        element.CodeReference = elementXml.Attribut("CodeReference");
        element.Libelle = elementXml.Attribut("Libelle");
        for (const TNoeudXml& competenceXml : Elements(elementXml)) {
          Compter();
          TypeCompetenceFichierCompetences& competence = element.Competences.emplace_back();
          competence.ID = competenceXml.Attribut("ID");
          competence.Ordre = OrdreFichierCompetences(competenceXml.Attribut("Ordre"));
          competence.CodeReference = competenceXml.Attribut("CodeReference");
          competence.LibelleEtendu = competenceXml.Attribut("LibelleEtendu");
          competence.IdLPC = competenceXml.Attribut("IdLPC");
          ChercherSousItems(competenceXml, competence.SousItems);
        }
      }
    }
    return pilier;
  }

  // Searches at any depth and appends in document order to one flat list: a sub-item nested in
  // another follows it as an equal. The presence of "Code" is kept apart from its text, so an
  // empty code differs from none.
  void ChercherSousItems(const TNoeudXml& ANoeud,
                         std::vector<TypeSousItemFichierCompetences>& ASousItems) {
    for (const TNoeudXml& fils : Elements(ANoeud)) {
      Compter();
      if (fils.Nom() == "SousItem")
        ASousItems.push_back({fils.Attribut("Libelle"), fils.AttributPresent("Code"),
                              fils.Attribut("Code"), fils.Attribut("Ordre"),
                              Vrai(fils, "Optionnel"), fils.Attribut("ID")});
      ChercherSousItems(fils, ASousItems);
    }
  }

  // Drops text and comment nodes, so the callers see elements only.
  static std::vector<TNoeudXml> Elements(const TNoeudXml& AParent) {
    std::vector<TNoeudXml> elements;
    for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant())
      if (fils.Type() == TypeNoeudXml::Element) elements.push_back(fils);
    return elements;
  }

  // Exactly 200000 elements pass; the next one raises and the whole read is given up.
  void Compter() {
    if (++FNombreElements > kNombreMaxElementsCompetences)
      throw Exception("competences.xml : trop d'éléments");
  }

  size_t FNombreElements = 0;
};

// A document without a root raises here instead of giving an empty reference.
TypeFichierCompetences LireDocument(const TDocumentXml& ADocument) {
  const TNoeudXml racine = ADocument.ElementDocument();
  if (!racine) throw Exception("competences.xml : document vide");
  return TLecteurCompetences().Lire(racine);
}

}  // namespace

// The document lives only until the end of this statement; the result holds its own strings and
// does not depend on it.
TypeFichierCompetences LireFichierCompetences(std::string_view AContenu) {
  return LireDocument(TDocumentXml::Charger(AContenu, LimitesCompetences()));
}

TypeFichierCompetences LireFichierCompetencesDepuis(const std::string& AFichier) {
  // Tested first, so that a missing file raises its own exception type rather than a loading
  // error.
  if (!TPath::Exists(AFichier)) throw EFileNotFoundException(AFichier);
  return LireDocument(TDocumentXml::ChargerFichier(AFichier, LimitesCompetences()));
}

// The whole text must be consumed: "12" gives 12 and "-2" gives -2, while "12a", " 12", "+3" and a
// value too large for 32 bits give 0.
int32_t OrdreFichierCompetences(std::string_view ATexte) {
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size()) return 0;
  return valeur;
}

// Same parsing, but "3b" or an empty text raises, so a caller cannot mistake bad text for order 0.
int32_t OrdreSousItemFichierCompetences(const std::string& ATexte) {
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw EConvertError("'" + ATexte + "' is not a valid integer value");
  return valeur;
}

}  // namespace calvane
