#pragma once

#include <set>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImprimableListe.h"

namespace calvane::essai {

struct TypeListeEssai {
  TypeListeEssai(std::string ADocument, int32_t ANbLignes, std::set<int32_t> ALignesEnErreur = {},
                 TypePositionnementBloc APositionnement = impActionForcerUtilisationTotalBloc)
      : Document(std::move(ADocument)),
        NbLignes(ANbLignes),
        LignesEnErreur(std::move(ALignesEnErreur)),
        Positionnement(APositionnement) {}
  std::string Document;
  int32_t NbLignes = 0;
  // Rows whose printing fails with EExceptionImpressionErreur.
  std::set<int32_t> LignesEnErreur;
  TypePositionnementBloc Positionnement = impActionForcerUtilisationTotalBloc;
};

// A list that belongs to the document it names.
class TListeEssai : public TListe {
 public:
  explicit TListeEssai(const TypeListeEssai& ADescription)
      : TListe(ADescription.NbLignes), FDescription(ADescription) {
    FPositionnementBloc = ADescription.Positionnement;
  }
  bool ListeDeDocumentIdentique(const TListe& AAutre) const override {
    const auto* autre = dynamic_cast<const TListeEssai*>(&AAutre);
    return autre != nullptr && autre->FDescription.Document == FDescription.Document;
  }
  std::string GetNomDocument() const override { return FDescription.Document; }
  TypeListeEssai FDescription;
};

// Rows of a fixed height, each written "<document> <row>" at the left of its line, over one
// column the width of the block.
class TImprimableListeEssai : public TImprimableListe {
 public:
  TImprimableListeEssai(TRapport& ARapport, std::vector<TypeListeEssai> AListes,
                        int32_t AHauteurLigne)
      : TImprimableListe(ARapport, true),
        FListes(std::move(AListes)),
        FHauteurLigne(AHauteurLigne) {
    FOptions->FGouttieresBlocs = TGouttieres(0, 0);
  }

  void InitialiserImpression() override {
    FSourcesListes.Vider();
    for (const TypeListeEssai& liste : FListes)
      FSourcesListes.AjouterListe(std::make_unique<TListeEssai>(liste), true);
    TImprimableListe::InitialiserImpression();
  }
  void InitialiserColonnes(TBlocImpression& ABloc) override {
    TImprimableListe::InitialiserColonnes(ABloc);
    GetListeCourante()->Colonnes().AjouterColonne(1, ABloc.FTaille.cx, 0);
  }
  int32_t HauteurLigneCourante(TBlocImpression& ABloc) override {
    return TImprimableListe::HauteurLigneCourante(ABloc) > 0 ? FHauteurLigne : 0;
  }
  bool ImprimerListe(TBlocImpression& ABloc, bool) override {
    auto& liste = dynamic_cast<TListeEssai&>(*GetListeCourante());
    bool imprime = false;
    ABloc.SetHauteurCellule(FHauteurLigne);
    while (!liste.EstEpuise() && !LigneCouranteDeborde(ABloc)) {
      if (liste.FDescription.LignesEnErreur.contains(liste.FIndiceParcoursVertical))
        throw EExceptionImpressionErreur("ligne perdue");
      const TRect ligne = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
      ABloc.Canvas().TextOut(
          ligne.Left, ligne.Top,
          liste.FDescription.Document + " " + std::to_string(liste.FIndiceParcoursVertical));
      ABloc.AvancerLigneRef(1, true);
      liste.Avancer();
      imprime = true;
    }
    return imprime;
  }

 private:
  std::vector<TypeListeEssai> FListes;
  int32_t FHauteurLigne;
};

}  // namespace calvane::essai
