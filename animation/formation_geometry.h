// Formation geometry: where each role stands on the field.
#pragma once

/// Copies the base field positions of every role into the current tables.
void reset_field_positions();
