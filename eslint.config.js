// ESLint's rules for the project's scripts: the race page's modules, which run in the browser,
// and the scripts that build the page, test it and measure it, which run under Node.js. CI runs it
// as it runs clang-tidy for C++: npx eslint .
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["build/", "out/", "node_modules/", "docs/"] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2023, sourceType: "module" },
    rules: {
      "no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      eqeqeq: "error",
      "prefer-const": "error",
      "no-var": "error",
    },
  },
  { files: ["visualize/page/**/*.js"], languageOptions: { globals: globals.browser } },
  {
    files: ["**/*.mjs", "eslint.config.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
