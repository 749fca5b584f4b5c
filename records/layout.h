/* Layout assertions for the records, valid in C11 and C++.
 *
 * Every record is a little-endian, trivially copyable aggregate that owns nothing. Its texts are
 * 8-bit and need not end with a NUL: read them through records/field_text.h. */
#pragma once

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#define RECORD_SIZE(record, size) static_assert(sizeof(struct record) == (size), "size of " #record)

#define RECORD_OFFSET(record, field, offset) \
  static_assert(offsetof(struct record, field) == (offset), "offset of " #record "." #field)
