#pragma once

#include <cstdint>
#include <vector>

namespace calvane {

// What the target cannot reach at each edge of a page, in hundredths of a millimetre.
struct TMargesApercu {
  int32_t Gauche = 0;
  int32_t Haut = 0;
  int32_t Droite = 0;
  int32_t Bas = 0;
};

struct TTaillePageApercu {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
};

// The kind of output the preview leads to.
enum class TypeCibleApercu : uint8_t { Imprimante, Mail, PDF, Publication, Maileva };

// A generated report as the administration program's preview windows see it: its recorded
// pages and the output that follows the preview. The printing engine implements it over its
// report; the windows only read it.
class IRapportApercu {
 public:
  virtual ~IRapportApercu() = default;
  virtual int32_t NombrePages() const = 0;
  // The physical size of the page of that number (from 1), in hundredths of a millimetre;
  // nothing when there is no such page.
  virtual TTaillePageApercu TaillePage(int32_t ANumero) const = 0;
  // The page drawn on white at that size in pixels, as PNG bytes; none when it cannot be.
  virtual std::vector<uint8_t> ImagePage(int32_t ANumero, int32_t ALargeur,
                                         int32_t AHauteur) const = 0;
  virtual bool Paysage() const = 0;
  virtual TypeCibleApercu Cible() const = 0;
  virtual bool UnDocumentParRessource() const = 0;
  virtual TMargesApercu MargesNonImprimables() const = 0;
  virtual int32_t Copies() const = 0;
  virtual void SetCopies(int32_t ACopies) = 0;
  // Sends the pages APremiere to ADerniere to the output; false keeps the preview open.
  virtual bool Lancer(int32_t APremiere, int32_t ADerniere) = 0;
};

}  // namespace calvane
