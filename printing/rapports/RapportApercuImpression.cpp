/*
 * Presents a report to the preview windows through the IRapportApercu interface. It holds nothing
 * but a reference to the report and asks it again on each call, so the answers follow a change of
 * target or of pages. Queries that need a page or a target give an empty or neutral value when
 * there is none, and Lancer ends the preview by running the report on its target.
 */
#include "printing/rapports/RapportApercuImpression.h"

#include <cmath>

#include "platform/dessin/PageEnregistree.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImpressionCibleRapportImprimante.h"

namespace calvane {

int32_t TRapportApercuImpression::NombrePages() const {
  return FRapport.NombrePagesApercu();
}

TTaillePageApercu TRapportApercuImpression::TaillePage(int32_t ANumero) const {
  const TMetafile* page = FRapport.PageApercu(ANumero);
  if (page == nullptr) return {};
  return {page->Cadre().cx, page->Cadre().cy};
}

std::vector<uint8_t> TRapportApercuImpression::ImagePage(int32_t ANumero, int32_t ALargeur,
                                                         int32_t AHauteur) const {
  // The cast gives null both for a missing page and for one that is not a TPageEnregistree, so one
  // test covers the two. A zero or negative size also gives an empty image.
  const auto* page = dynamic_cast<const TPageEnregistree*>(FRapport.PageApercu(ANumero));
  if (page == nullptr || ALargeur <= 0 || AHauteur <= 0) return {};
  return page->EnPng(ALargeur, AHauteur);
}

bool TRapportApercuImpression::Paysage() const {
  return FRapport.Options().FOrientation == TPrinterOrientation::poLandscape;
}

TypeCibleApercu TRapportApercuImpression::Cible() const {
  switch (FRapport.GetTypeCibleRapport()) {
    case TypeCibleRapport::impCibleMail:
      return TypeCibleApercu::Mail;
    case TypeCibleRapport::impCiblePDF:
      return TypeCibleApercu::PDF;
    case TypeCibleRapport::impCiblePublication:
      return TypeCibleApercu::Publication;
    case TypeCibleRapport::impCibleMaileva:
      return TypeCibleApercu::Maileva;
    default:
      // Target kinds without a case of their own are shown as a printer.
      return TypeCibleApercu::Imprimante;
  }
}

bool TRapportApercuImpression::UnDocumentParRessource() const {
  const TCibleRapport* cible = FRapport.CibleRapport();
  return cible != nullptr && cible->Options().FUnDocumentParRessource;
}

TMargesApercu TRapportApercuImpression::MargesNonImprimables() const {
  const TCibleRapport* cible = FRapport.CibleRapport();
  if (cible == nullptr) return {};
  const TMarges& marges = cible->Options().FMargesNonImprimable;
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  // The converter gives tenths of a millimetre.
  const auto centiemes = [](double ADixiemes) {
    // Hundredths of a millimetre, rounded to the nearest: 42.37 tenths becomes 423.7, then 424.
    return static_cast<int32_t>(std::lround(ADixiemes * 10));
  };
  // Left and right use the horizontal conversion, top and bottom the vertical one, as the two
  // resolutions may differ.
  return {centiemes(convertisseur.PixelsEnMillimetresX(marges.GaucheEnPixels())),
          centiemes(convertisseur.PixelsEnMillimetresY(marges.HautEnPixels())),
          centiemes(convertisseur.PixelsEnMillimetresX(marges.DroiteEnPixels())),
          centiemes(convertisseur.PixelsEnMillimetresY(marges.BasEnPixels()))};
}

int32_t TRapportApercuImpression::Copies() const {
  const auto* cible = dynamic_cast<const TCibleRapportImprimante*>(FRapport.CibleRapport());
  return cible != nullptr ? cible->OptionsImprimante().FNbCopies : 1;
}

void TRapportApercuImpression::SetCopies(int32_t ACopies) {
  auto* cible = dynamic_cast<TCibleRapportImprimante*>(FRapport.CibleRapport());
  // Without a printer target the number is dropped, and Copies goes on answering 1.
  if (cible == nullptr) return;
  cible->OptionsImprimante().FNbCopies = ACopies;
  // Has to come after the assignment, so that the target is configured with the new number.
  cible->ConfigurerCible();
}

bool TRapportApercuImpression::Lancer(int32_t APremiere, int32_t ADerniere) {
  if (FRapport.CibleRapport() == nullptr) return false;
  // A mail or a publication generates its pages again, as its documents ask.
  const TypeCibleApercu cible = Cible();
  // The page range is not used for these two targets; the others output the range that was asked
  // for.
  if (cible == TypeCibleApercu::Mail || cible == TypeCibleApercu::Publication)
    FRapport.LibererApercu();
  else
    FRapport.SetRangePage(APremiere, ADerniere);
  return FRapport.Lancer();
}

}  // namespace calvane
