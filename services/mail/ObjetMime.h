#pragma once

// A MIME entity: its header lines, then either a body or sub-entities between
// boundaries, written as the 7-bit text an SMTP client sends after DATA.
// Main thread; an entity owns its sections.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

class TObjetMime {
 public:
  // Adds "Content-Type: " ATypeMedia, and "Content-Transfer-Encoding: "
  // ACodage when it is not empty.
  TObjetMime(const std::string& ATypeMedia, const std::string& ACodage);
  virtual ~TObjetMime();
  TObjetMime(const TObjetMime&) = delete;
  TObjetMime& operator=(const TObjetMime&) = delete;

  // A new sub-entity, appended and owned by this one.
  TObjetMime& AjouterSection(const std::string& ATypeMedia, const std::string& ACodage);
  // Raises the list's range error outside 0..NombreSections()-1.
  TObjetMime& GetSection(int32_t AIndice) const;
  int32_t NombreSections() const { return static_cast<int32_t>(FSections.size()); }

  // The entity with its own header lines, then AEntetesSuplementaires; a
  // container (the whole message) starts with "MIME-Version: 1.0" and its
  // preamble. An entity that reduces to its only section writes that section.
  virtual std::string EnChaine(const std::vector<std::string>& AEntetesSuplementaires,
                               bool AConteneur) const;

  const std::vector<std::string>& Entetes() const { return FEntetes; }
  const std::string& Contenu() const { return FContenu; }
  void SetContenu(std::string AContenu) { FContenu = std::move(AContenu); }
  const std::string& Separateur() const { return FSeparateur; }
  void SetSeparateur(std::string ASeparateur) { FSeparateur = std::move(ASeparateur); }
  bool ReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
  void SetReduireSiUneSeuleSection(bool AReduire) { FReduireSiUneSeuleSection = AReduire; }

  // Longest encoded word and longest body line (in octets, line end left out)
  // that the mail standards allow.
  static constexpr size_t kLongueurMotEncodeMaximale = 75;
  static constexpr size_t kLongueurLigneMaximale = 998;

 private:
  std::vector<std::string> FEntetes;
  std::string FContenu;
  std::vector<std::unique_ptr<TObjetMime>> FSections;
  std::string FSeparateur;
  bool FReduireSiUneSeuleSection = false;
};

// A header line with its non-ASCII words as "=?utf-8?Q?...?=" encoded words,
// neighbouring ones joined when the plain text between them costs less than a
// new encoded word; an encoded word longer than 75 characters goes on as
// another one on a folded line.
std::string EncoderMotsEnteteCourrier(std::string_view ALigne);
// A header line cut after each "; " not preceded by a blank, continuations
// opened by a tab, each output line encoded and ended by CR LF. A CR or LF in
// the line becomes a blank: a value cannot add header lines.
std::string PlierEnteteCourrier(std::string_view ALigne);
// A body with every line longer than 998 octets cut before that length, at
// its last blank (which the line end replaces) or after its last ">".
std::string CouperLignesCorps(std::string_view ACorps);

}  // namespace calvane
