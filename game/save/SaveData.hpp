#pragma once
// Common base of the records that are saved as a whole. It carries no fields and adds
// nothing to the file; it only marks the record as part of the save.
namespace skyfang {

struct SaveData {};

}  // namespace skyfang
