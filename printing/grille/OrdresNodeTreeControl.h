#pragma once

#include <cstdint>
#include <vector>

namespace calvane {

// An ordered list of a fixed length, −1 marking an unset element: the order in which a course
// cell lists its information lines.
class TOrdresNodeTreeControl {
 public:
  explicit TOrdresNodeTreeControl(int32_t ALength);
  virtual ~TOrdresNodeTreeControl() = default;

  void Vider();
  void Copie(const TOrdresNodeTreeControl& AOrdres);
  const std::vector<int32_t>& Items() const { return FListe; }
  int32_t NombreElements() const { return FNombreElements; }
  // −1 outside the list.
  int32_t GetElement(int32_t AOrdre) const;
  // Nothing outside the list.
  void SetElement(int32_t AOrdre, int32_t AValue);

 protected:
  int32_t FNombreElements;
  std::vector<int32_t> FListe;
};

}  // namespace calvane
