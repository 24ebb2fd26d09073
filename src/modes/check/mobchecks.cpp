// Mobiles: their shape, and their values against the mobile definition files.
#include <span>

#include "checks.h"
#include "deflist.h"
#include "iedit.h"
#include "medit.h"
#include "pieces.h"
#include "records.h"
#include "shape.h"

namespace {

// Where a record's numbers stand: the header's three, then the form's.
struct MobileLines {
  // Each member is an index into the numbers of the shape and must agree with the positions
  // mobile_from reads, or a finding points at the wrong line.
  size_t position, default_pos, sex, class_;
};
// The 0 for the class is only a filler: check_mobile leaves the class out for the simple form.
constexpr MobileLines kSimpleLines = {14, 15, 16, 0};
constexpr MobileLines kDetailedLines = {15, 16, 17, 18};

void check_mobile(Findings& out, const CheckContext& c, const mob_data& m, const RecordShape& s) {
  const std::string& path = c.path(kMobiles);
  // Built only for a finding, as are the lines.
  auto name = [&m] { return "mobile " + std::to_string(m.virt_number) + ": "; };
  auto at = [&c, &s](size_t i) { return c.line(kMobiles, s.number_at[i]); };
  const MobileLines& where = m.simple() ? kSimpleLines : kDetailedLines;
  // The list is held by reference, so setting up the table for each mobile copies no definitions.
  struct Choice {
    const char* what;
    int value;
    const DefList& list;
    const char* file;
    size_t number;
  };
  const MobileDefinitions& defs = c.world.defs.mobiles;
  // The class has to stay last, because the simple form is checked against the first three rows
  // only. A new row that both forms share belongs before it, and the counts 3 and 4 below must
  // grow with it.
  const Choice choices[] = {
      {"position", m.position, defs.positions, "mpos.def", where.position},
      {"default position", m.default_pos, defs.positions, "mpos.def", where.default_pos},
      {"sex", m.sex, defs.sexes, "msex.def", where.sex},
      {"class", m.class_, defs.classes, "mclass.def", where.class_}};
  // The simple form has no class.
  for (const Choice& ch : std::span(choices, m.simple() ? 3 : 4))
    if (outside(ch.list, ch.value))
      out.error(path, at(ch.number), "value-range",
                name() + outside_list(ch.what, ch.value, ch.list, ch.file));
  if (uint32_t u = unnamed_bits(defs.actions, m.flags))
    out.warning(path, at(0), "unnamed-bit",
                name() + bit_numbers(u) + " of its action bits named by no entry of mactions.def");
  // Mobiles share the affect list of the items, so a bit missing from it is reported for both. The
  // affect bits are number 1 of the record, right after the action bits at 0.
  if (uint32_t u = unnamed_bits(c.world.defs.items.affects, m.affected_by))
    out.warning(path, at(1), "unnamed-bit",
                name() + bit_numbers(u) + " of its affect bits named by no entry of ipaffect.def");
}

}  // namespace

// Each record goes through three steps: mobile_shape reports on its form and fills s, mobile_from
// builds the mobile from s, and check_mobile holds its values against the definitions. The
// alignments are gathered per piece and stored in c once all pieces are done.
void check_mobiles(CheckContext& c, Findings& out) {
  const WorldText& t = c.world.files[kMobiles];
  const std::vector<RecordSpan>& records = c.layout[kMobiles].records;
  using Alignments = std::vector<std::pair<int16_t, int16_t>>;
  const auto pieces = in_pieces<Alignments>(records.size(), pieces_for(t.text.size()), out,
                                            [&](Piece<Alignments>& p) {
                                              RecordShape s;
                                              for (size_t i = p.begin; i < p.end; ++i) {
                                                mobile_shape(t, records[i], p.found, s);
                                                // mobile_from reads fixed positions, up to 16 in the
                                                // simple form and 30 in the detailed one, without
                                                // testing the size, so only a whole record may go
                                                // on.
                                                if (!s.whole) continue;
                                                const mob_data m = mobile_from(records[i], s);
                                                // Kept before the values are checked, so a mobile
                                                // with findings still has its alignment on record.
                                                p.result.emplace_back(m.virt_number, m.alignment);
                                                check_mobile(p.found, c, m, s);
                                              }
                                            });
  // In file order: of two mobiles of one number, the later one's counts.
  for (const Piece<Alignments>& p : pieces)
    for (const auto& [virt, a] : p.result) c.mob_alignment[static_cast<uint16_t>(virt)] = a;
}
