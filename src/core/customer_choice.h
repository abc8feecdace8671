#pragma once

#include <optional>
#include <string_view>

namespace salon {

/// The tone index for an ordinary customer's id, such as "f3" or "m1". A number outside the table gives a random
/// customer of that gender, and any other id a random woman.
int ChooseCustomer(std::string_view characterId);
/// What `ChooseCustomer` gives without drawing, or nothing where it draws.
std::optional<int> NamedCustomer(std::string_view characterId);

/// The same for a VIP, except that after any other letter the number is the index itself.
int ChooseVipCustomer(std::string_view characterId);
std::optional<int> NamedVipCustomer(std::string_view characterId);

}  // namespace salon
